// Bounded waiting: the deadline arithmetic and the timeout failure's message.
#include "tests/e2e/harness/Deadline.h"

#include <algorithm>

namespace e2e {

TimeoutError::TimeoutError(const std::string& what, milliseconds timeout)
    : std::runtime_error("timed out after " + std::to_string(timeout.count()) + " ms waiting for " + what)
{
}

// The end is fixed once, on the steady clock, so changes to the wall clock cannot move it; the
// timeout is kept for the error message.
Deadline::Deadline(milliseconds timeout) : timeout_(timeout), end_(Clock::now() + timeout)
{
}

bool Deadline::Expired() const
{
    return Clock::now() >= end_;
}

milliseconds Deadline::Remaining() const
{
    // After the deadline this difference is negative; std::max turns it into 0.
    auto left = std::chrono::duration_cast<milliseconds>(end_ - Clock::now());
    return std::max(left, milliseconds{0});
}

}  // namespace e2e
