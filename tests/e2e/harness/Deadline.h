// Bounded waiting: every wait of the harness ends at a deadline and, when it
// runs out, says what it was waiting for.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>

namespace e2e {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Long enough for a loaded two-core machine, short enough that a hang fails fast.
inline constexpr milliseconds kDefaultTimeout{10000};

class TimeoutError : public std::runtime_error {
public:
    TimeoutError(const std::string& what, milliseconds timeout);
};

class Deadline {
public:
    explicit Deadline(milliseconds timeout);

    bool Expired() const;
    // What is left, never negative.
    milliseconds Remaining() const;
    milliseconds Timeout() const { return timeout_; }

private:
    milliseconds timeout_;
    Clock::time_point end_;
};

}  // namespace e2e
