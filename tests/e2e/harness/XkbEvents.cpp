// Finding XKB's event code on the connection and listening there for one kind
// of its notifications.
#include "tests/e2e/harness/XkbEvents.h"

#include <X11/XKBlib.h>

#include <stdexcept>
#include <utility>

namespace e2e {

void ListenForXkb(XClient& x, unsigned int mask, int xkbType, std::function<void()> heard)
{
    int opcode = 0;
    int eventBase = 0;
    int errorBase = 0;
    int major = XkbMajorVersion;
    int minor = XkbMinorVersion;
    if (!XkbQueryExtension(x.Dpy(), &opcode, &eventBase, &errorBase, &major, &minor)) {
        throw std::runtime_error("the X server has no XKB extension");
    }
    XkbSelectEvents(x.Dpy(), XkbUseCoreKbd, mask, mask);
    x.AddListener([eventBase, xkbType, heard = std::move(heard)](const XEvent& event) {
        if (event.type == eventBase && reinterpret_cast<const XkbAnyEvent&>(event).xkb_type == xkbType) {
            heard();
        }
    });
    XSync(x.Dpy(), False);
}

}  // namespace e2e
