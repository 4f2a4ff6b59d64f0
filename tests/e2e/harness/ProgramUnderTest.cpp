// Starting the program under test and telling its windows apart: the main window
// is transient for no other window that shows; any other shown window (a dialog)
// is extra.
#include "tests/e2e/harness/ProgramUnderTest.h"

#include "tests/e2e/harness/WindowProperties.h"
#include "tests/e2e/harness/WindowTree.h"

#include <algorithm>

namespace e2e {
namespace {

bool Visible(XClient& x, Window window)
{
    if (!IsShown(x, window)) {
        return false;
    }
    Rect rect = ClientRect(x, window);
    return rect.width > 1 || rect.height > 1;
}

}  // namespace

std::vector<Window> VisibleProgramWindows(XClient& x, pid_t pid, const std::string& wmClassName)
{
    std::vector<Window> windows = ProgramWindows(x, pid, wmClassName);
    std::erase_if(windows, [&](Window window) { return !Visible(x, window); });
    return windows;
}

ProgramUnderTest::ProgramUnderTest(Desktop& desktop, const std::string& executable)
    : ProgramUnderTest(std::make_unique<ProgramSession>(desktop, NativeProgram(executable)), nullptr,
                       NativeProgram(executable))
{
}

ProgramUnderTest::ProgramUnderTest(ProgramSession& session, const ProgramCommand& command)
    : ProgramUnderTest(nullptr, &session, command)
{
}

ProgramUnderTest::ProgramUnderTest(std::unique_ptr<ProgramSession> ownSession, ProgramSession* session,
                                   const ProgramCommand& command)
    : ownSession_(std::move(ownSession)),
      session_(session != nullptr ? *session : *ownSession_),
      command_(command),
      desktop_(session_.Screen()),
      wmClassName_(command.WmClassName()),
      process_(command.OnDisplay(desktop_.DisplayName()))
{
    XClient& x = desktop_.X();
    x.WaitUntil(
        [&] {
            ThrowIfEnded("before its main window showed");
            std::optional<Window> shown = ShownMainWindow();
            return shown && HasFocus(x, *shown);
        },
        "the main window of " + command.executable + " to show and take the focus");
    main_ = *ShownMainWindow();
}

std::optional<Window> ProgramUnderTest::ShownMainWindow()
{
    XClient& x = desktop_.X();
    std::vector<Window> visible = VisibleProgramWindows(x, Pid(), wmClassName_);
    for (Window window : visible) {
        std::optional<Window> owner = TransientFor(x, window);
        if (!owner || std::find(visible.begin(), visible.end(), *owner) == visible.end()) {
            return window;
        }
    }
    return std::nullopt;
}

void ProgramUnderTest::ThrowIfEnded(const std::string& during)
{
    if (auto ended = process_.Poll()) {
        throw std::runtime_error("the program ended " + during + " with " + ended->Describe());
    }
}

std::vector<Window> ProgramUnderTest::ShownOtherWindows()
{
    std::vector<Window> others = VisibleProgramWindows(desktop_.X(), Pid(), wmClassName_);
    std::erase(others, main_);
    return others;
}

Window ProgramUnderTest::WaitForOtherWindow(const std::string& what)
{
    XClient& x = desktop_.X();
    Window found = None;
    x.WaitUntil(
        [&] {
            ThrowIfEnded("while waiting for " + what);
            std::vector<Window> others = ShownOtherWindows();
            found = others.size() == 1 ? others.front() : None;
            return found != None && HasFocus(x, found);
        },
        what + " to show and take the focus");
    return found;
}

void ProgramUnderTest::WaitUntilClosed(Window window, const std::string& what)
{
    XClient& x = desktop_.X();
    x.WaitUntil([&] { return !IsShown(x, window) && HasFocus(x, main_); },
                what + " to close and the main window to have the focus again");
}

std::optional<ExitStatus> ProgramUnderTest::WaitForExit(milliseconds timeout)
{
    return process_.WaitForExit(timeout);
}

void ProgramUnderTest::SyncWithProgram(Window window, int clientX, int clientY)
{
    session_.SyncWithProgram(command_, window, clientX, clientY);
}

}  // namespace e2e
