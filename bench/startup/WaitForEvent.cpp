// Waits on the X connection with poll(), so that no wait is ever unbounded.
#include "WaitForEvent.h"

#include <poll.h>

bool WaitForEvent(Display* display, XEvent& event, std::chrono::steady_clock::time_point deadline)
{
    while (XPending(display) == 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd readable{ConnectionNumber(display), POLLIN, 0};
        if (left.count() <= 0 || poll(&readable, 1, static_cast<int>(left.count())) <= 0) {
            return false;
        }
    }
    XNextEvent(display, &event);
    return true;
}
