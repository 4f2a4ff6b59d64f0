// XKB reports every XBell on the core keyboard as an XkbBellNotify event,
// whether or not a sound device exists, which makes beeps countable on Xvfb.
#include "tests/e2e/harness/BellCounter.h"

#include "tests/e2e/harness/XkbEvents.h"

#include <X11/XKBlib.h>

namespace e2e {

BellCounter::BellCounter(XClient& x) : x_(x)
{
    ListenForXkb(x_, XkbBellNotifyMask, XkbBellNotify, [this] { ++count_; });
}

void BellCounter::WaitForCount(int total, milliseconds timeout)
{
    x_.WaitUntil([&] { return count_ >= total; },
                 "beep number " + std::to_string(total) + " (" + std::to_string(count_) + " so far)", timeout);
}

}  // namespace e2e
