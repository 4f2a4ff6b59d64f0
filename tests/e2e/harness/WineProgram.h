// The Windows program under Wine on a Desktop: started through wine64 in a
// WinePrefix, its windows told apart, stopped by PID when the object goes.
#pragma once

// Under Wine the program's windows are those of the Win32 build: the application
// window (1x1, the taskbar entry, named with the application title), the main
// window transient for it, and a dialog transient for the main window.

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/WinePrefix.h"

#include <optional>
#include <string>

namespace e2e {

class WineProgram {
public:
    // Waits until the window captioned mainCaption shows and has the focus.
    WineProgram(Desktop& desktop, const WinePrefix& prefix, const std::string& executable,
                const std::string& mainCaption);

    pid_t Pid() const { return process_.Pid(); }
    Window MainWindow() const { return main_; }
    // The shown window that stands for the program on the taskbar.
    Window ApplicationWindow();
    // Waits for a window transient for the main window to show and take the focus.
    Window WaitForDialog(const std::string& what);
    void WaitUntilClosed(Window dialog, const std::string& what);
    std::optional<ExitStatus> WaitForExit(milliseconds timeout);

private:
    std::optional<Window> ShownWindowNamed(const std::string& caption);
    void ThrowIfEnded(const std::string& during);

    Desktop& desktop_;
    std::string wmClassName_;
    ChildProcess process_;
    Window main_ = None;
};

}  // namespace e2e
