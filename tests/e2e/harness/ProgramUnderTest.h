// The program being tested, running on a Desktop: started, and waited for until
// its main window shows and has the focus; its dialogs told apart from the main
// window as they show and close.
#pragma once

#include "tests/e2e/harness/StartedProgram.h"

#include <optional>
#include <string>
#include <vector>

namespace e2e {

class ProgramUnderTest : public StartedProgram {
public:
    // Runs the command in the session, which must outlive this object.
    ProgramUnderTest(ProgramSession& session, const ProgramCommand& command);
    // A Linux program in a session of its own.
    ProgramUnderTest(Desktop& desktop, const std::string& executable);

    // The top-level window that showed first and took the focus, at start.
    Window MainWindow() const { return main_; }
    // The shown windows of the program other than the main window.
    std::vector<Window> ShownOtherWindows();
    // Waits for exactly one other window, such as a dialog, to show and take the focus.
    Window WaitForOtherWindow(const std::string& what);
    // Waits until the window no longer shows and the main window has the focus again.
    void WaitUntilClosed(Window window, const std::string& what);

private:
    void WaitForMainWindow();
    // The shown window that is transient for no other shown window.
    std::optional<Window> ShownMainWindow();

    Window main_ = None;
};

}  // namespace e2e
