// The other application's window: mapped on its own connection, with the names
// and input hint a window manager needs to hand it the focus.
#include "tests/e2e/harness/OtherApplication.h"

#include <X11/Xutil.h>

namespace e2e {

OtherApplication::OtherApplication(const std::string& displayName) : client_(displayName)
{
    Display* display = client_.Dpy();
    window_ = XCreateSimpleWindow(display, client_.Root(), 40, 40, 200, 100, 0, 0, 0xffffff);
    XStoreName(display, window_, "other application");
    XWMHints hints{};
    hints.flags = InputHint;
    hints.input = True;
    XSetWMHints(display, window_, &hints);
    XSelectInput(display, window_, StructureNotifyMask);
    XMapWindow(display, window_);
    client_.WaitForEvent([&](const XEvent& event) { return event.type == MapNotify && event.xmap.window == window_; },
                         "the other application's window to be mapped");
}

}  // namespace e2e
