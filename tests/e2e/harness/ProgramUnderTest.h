// The program being tested, running on a Desktop: started with DISPLAY set,
// waited for until its main window shows and has the focus, and found again
// by its windows; stopped by PID when the object goes away.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/ProgramCommand.h"
#include "tests/e2e/harness/ProgramSession.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class ProgramUnderTest {
public:
    // Runs the command in the session, which must outlive this object.
    ProgramUnderTest(ProgramSession& session, const ProgramCommand& command);
    // A Linux program in a session of its own.
    ProgramUnderTest(Desktop& desktop, const std::string& executable);

    pid_t Pid() const { return process_.Pid(); }
    const ProgramCommand& Command() const { return command_; }
    // The top-level window that showed first and took the focus, at start.
    Window MainWindow() const { return main_; }
    // The shown windows of the program other than the main window.
    std::vector<Window> ShownOtherWindows();
    // Waits for exactly one other window, such as a dialog, to show and take the focus.
    Window WaitForOtherWindow(const std::string& what);
    // Waits until the window no longer shows and the main window has the focus again.
    void WaitUntilClosed(Window window, const std::string& what);
    std::optional<ExitStatus> WaitForExit(milliseconds timeout = kDefaultTimeout);
    // Returns once the program has handled everything sent so far (see ProgramSession).
    void SyncWithProgram(Window window, int clientX, int clientY);

private:
    ProgramUnderTest(std::unique_ptr<ProgramSession> ownSession, ProgramSession* session,
                     const ProgramCommand& command);
    std::optional<Window> ShownMainWindow();
    void ThrowIfEnded(const std::string& during);

    std::unique_ptr<ProgramSession> ownSession_;  // goes after the process
    ProgramSession& session_;
    ProgramCommand command_;
    Desktop& desktop_;
    std::string wmClassName_;
    ChildProcess process_;
    Window main_ = None;
};

// The program's windows that a person sees: mapped and larger than one pixel.
// Wine shows a window of no size, such as the application window that owns a
// program's forms (the one its taskbar entry stands for), as one unseen pixel.
std::vector<Window> VisibleProgramWindows(XClient& x, pid_t pid, const std::string& wmClassName);

}  // namespace e2e
