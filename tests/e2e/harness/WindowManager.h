// A window manager on the test's display (openbox, fluxbox or icewm), started
// and waited for until it manages windows; stopped by PID when the object goes away.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/TemporaryDirectory.h"
#include "tests/e2e/harness/XClient.h"

#include <memory>
#include <optional>
#include <string>

namespace e2e {

// Bare: no window manager at all.
enum class WindowManagerKind { Bare, Openbox, Fluxbox, IceWM };

// "openbox", "fluxbox", "icewm", or "bare".
std::string NameOf(WindowManagerKind kind);

class WindowManager {
public:
    // kind is not Bare.
    WindowManager(XClient& x, const std::string& displayName, WindowManagerKind kind);
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

private:
    // fluxbox and icewm write their settings into the home directory: a fresh
    // one of their own keeps the user's out of the test and the test's out of it.
    // Declared first, so that it is removed after the window manager has stopped.
    std::optional<TemporaryDirectory> home_;
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace e2e
