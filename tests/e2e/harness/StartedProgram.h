// A program started on a test's desktop with DISPLAY set and not waited for:
// it may fail before any window shows. Found again by its windows; stopped by
// PID when the object goes away.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/ProgramCommand.h"
#include "tests/e2e/harness/ProgramSession.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class StartedProgram {
public:
    // Runs the command in the session, which must outlive this object.
    StartedProgram(ProgramSession& session, const ProgramCommand& command);
    // A Linux program in a session of its own.
    StartedProgram(Desktop& desktop, const std::string& executable);
    StartedProgram(const StartedProgram&) = delete;
    StartedProgram& operator=(const StartedProgram&) = delete;

    pid_t Pid() const { return process_.Pid(); }
    const ProgramCommand& Command() const { return command_; }
    // The program's windows that show (see VisibleProgramWindows).
    std::vector<Window> ShownWindows();
    // Waits until the program shows exactly one window and that window has the focus.
    Window WaitForOnlyWindow(const std::string& what);
    std::optional<ExitStatus> WaitForExit(milliseconds timeout = kDefaultTimeout);
    // Returns once the program has handled everything sent so far (see ProgramSession).
    void SyncWithProgram(Window window, int clientX, int clientY);

protected:
    Desktop& Screen() { return desktop_; }
    // Waits until find gives a window and that window has the focus, and gives
    // it; fails at once if the program ends meanwhile. what: what shows.
    Window WaitForFocused(const std::function<std::optional<Window>()>& find, const std::string& what);
    // The window if there is exactly one, else nothing.
    static std::optional<Window> OnlyOne(const std::vector<Window>& windows);

private:
    StartedProgram(std::unique_ptr<ProgramSession> ownSession, ProgramSession* session,
                   const ProgramCommand& command);

    std::unique_ptr<ProgramSession> ownSession_;  // goes after the process
    ProgramSession& session_;
    ProgramCommand command_;
    Desktop& desktop_;
    std::string wmClassName_;
    ChildProcess process_;
};

// The program's windows that a person sees: mapped and larger than one pixel.
// Wine shows a window of no size, such as the application window that owns a
// program's forms (the one its taskbar entry stands for), as one unseen pixel.
std::vector<Window> VisibleProgramWindows(XClient& x, pid_t pid, const std::string& wmClassName);

}  // namespace e2e
