// The program being tested, running on a Desktop: started with DISPLAY set,
// waited for until its main window shows and has the focus, and found again
// by its windows; stopped by PID when the object goes away.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/Desktop.h"

#include <optional>
#include <string>
#include <vector>

namespace e2e {

class ProgramUnderTest {
public:
    ProgramUnderTest(Desktop& desktop, const std::string& executable);

    pid_t Pid() const { return process_.Pid(); }
    // The top-level window that is transient for nothing, found at start.
    Window MainWindow() const { return main_; }
    // The shown windows of the program other than the main window.
    std::vector<Window> ShownOtherWindows();
    // Waits for exactly one other window, such as a dialog, to show and take the focus.
    Window WaitForOtherWindow(const std::string& what);
    // Waits until the window no longer shows and the main window has the focus again.
    void WaitUntilClosed(Window window, const std::string& what);
    std::optional<ExitStatus> WaitForExit(milliseconds timeout = kDefaultTimeout);

private:
    std::optional<Window> ShownMainWindow();
    void ThrowIfEnded(const std::string& during);

    Desktop& desktop_;
    std::string wmClassName_;
    ChildProcess process_;
    Window main_ = None;
};

}  // namespace e2e
