// What a test's programs share on its desktop beside the X server: for a Windows
// program, the Wine prefix's server with Wine's own processes (explorer.exe with
// its clipboard manager among them), which are bound to this desktop's display
// and so are ended with the session; and the way to wait for a program to catch up.
#pragma once

#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/ProgramCommand.h"

#include <memory>
#include <string>

namespace e2e {

class ProgramSession {
public:
    // Under Wine, ends whatever an earlier test may have left running in the prefix.
    ProgramSession(Desktop& desktop, ProgramCommand command);
    // Under Wine, ends the prefix's server and every process in it.
    ~ProgramSession();
    ProgramSession(const ProgramSession&) = delete;
    ProgramSession& operator=(const ProgramSession&) = delete;

    Desktop& Screen() { return desktop_; }
    const ProgramCommand& Command() const { return command_; }

    // Returns once the program has handled every key and click sent so far, and
    // what it put on CLIPBOARD meanwhile has reached the X server. The probe goes
    // to the program's window at a point of its client area with no control on it.
    void SyncWithProgram(const ProgramCommand& program, Window window, int clientX, int clientY);

    // Under Wine: the message text of the system's message box that shows in
    // the window, read through the system, as Wine's box copies nothing on
    // Ctrl+C (Windows' own copies its caption, text and buttons).
    std::string SystemMessageBoxText(Window box);

private:
    struct WineClipboard;
    class InputProbe;

    InputProbe& Probe();

    void EndWineServer();
    void SyncWithClipboardManager();

    Desktop& desktop_;
    ProgramCommand command_;
    std::shared_ptr<WineClipboard> wineClipboard_;
    std::unique_ptr<InputProbe> inputProbe_;
};

}  // namespace e2e
