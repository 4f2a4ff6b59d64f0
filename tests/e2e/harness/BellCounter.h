// Counts the beeps of every client of the display, as XKB bell notifications.
#pragma once

#include "tests/e2e/harness/XClient.h"

namespace e2e {

class BellCounter {
public:
    explicit BellCounter(XClient& x);

    int Count() const { return count_; }
    // Waits until the count has reached the total; throws at the deadline.
    void WaitForCount(int total, milliseconds timeout = kDefaultTimeout);

private:
    XClient& x_;
    int count_ = 0;
};

}  // namespace e2e
