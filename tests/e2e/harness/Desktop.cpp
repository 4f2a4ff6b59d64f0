// Brings up the test's desktop in dependency order: server, connection, then
// the window manager, which needs the connection to be waited for.
#include "tests/e2e/harness/Desktop.h"

#include "tests/e2e/harness/WindowManagerRequests.h"

namespace e2e {

Desktop::Desktop(WindowManagerKind windowManager)
    : x_(display_.Name()), keyboard_(x_), pointer_(x_), clipboard_(x_), primary_(x_, "PRIMARY"), bells_(x_)
{
    if (windowManager != WindowManagerKind::Bare) {
        windowManager_ = std::make_unique<WindowManager>(x_, display_.Name(), windowManager);
        pointer_.SetSettle([this] { SyncWithWindowManager(x_); });
    }
}

}  // namespace e2e
