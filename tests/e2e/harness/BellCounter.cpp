// XKB reports every XBell on the core keyboard as an XkbBellNotify event,
// whether or not a sound device exists, which makes beeps countable on Xvfb.
#include "tests/e2e/harness/BellCounter.h"

#include <X11/XKBlib.h>

#include <stdexcept>

namespace e2e {

BellCounter::BellCounter(XClient& x) : x_(x)
{
    int opcode = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(x_.Dpy(), &opcode, &eventBase_, &errorBase, &major, &minor)) {
        throw std::runtime_error("the X server has no XKB extension");
    }
    XkbSelectEvents(x_.Dpy(), XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    x_.AddListener([this](const XEvent& event) {
        if (event.type == eventBase_ && reinterpret_cast<const XkbAnyEvent&>(event).xkb_type == XkbBellNotify) {
            ++count_;
        }
    });
    XSync(x_.Dpy(), False);
}

void BellCounter::WaitForCount(int total, milliseconds timeout)
{
    x_.WaitUntil([&] { return count_ >= total; },
                 "beep number " + std::to_string(total) + " (" + std::to_string(count_) + " so far)", timeout);
}

}  // namespace e2e
