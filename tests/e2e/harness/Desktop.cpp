// Brings up the test's desktop in dependency order: server, connection, then
// the window manager, which needs the connection to be waited for.
#include "tests/e2e/harness/Desktop.h"

#include "tests/e2e/harness/WindowManagerRequests.h"

#include <X11/Xatom.h>

#include <string>

namespace e2e {

Desktop::Desktop(bool withWindowManager)
    : x_(display_.Name()), keyboard_(x_), pointer_(x_), clipboard_(x_), bells_(x_)
{
    if (withWindowManager) {
        windowManager_ = std::make_unique<WindowManager>(x_, display_.Name());
        pointer_.SetSettle([this] { SyncWithWindowManager(x_); });
    }
}

void Desktop::SetPixelsPerInch(int pixelsPerInch)
{
    std::string resources = "Xft.dpi:\t" + std::to_string(pixelsPerInch) + "\n";
    XChangeProperty(x_.Dpy(), x_.Root(), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
    XSync(x_.Dpy(), False);  // on the server before the program connects
}

}  // namespace e2e
