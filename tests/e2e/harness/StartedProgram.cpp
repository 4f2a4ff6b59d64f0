// Starting a program on the desktop, in the session given or in one of its own,
// and waiting for its windows as they show and take the focus.
#include "tests/e2e/harness/StartedProgram.h"

#include "tests/e2e/harness/WindowProperties.h"
#include "tests/e2e/harness/WindowTree.h"

#include <algorithm>
#include <stdexcept>

namespace e2e {
namespace {

// A window counts only if IsShown accepts it and either side of its client rectangle is over one
// pixel, so 1x1 gives false while 1x200 or 2x1 gives true.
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
    // Drops the unseen windows from ProgramWindows' list in place, keeping the others in their
    // order.
    std::erase_if(windows, [&](Window window) { return !Visible(x, window); });
    return windows;
}

// Builds NativeProgram(executable) twice, once for the session this object owns and once as its
// own command.
StartedProgram::StartedProgram(Desktop& desktop, const std::string& executable)
    : StartedProgram(std::make_unique<ProgramSession>(desktop, NativeProgram(executable)), nullptr,
                     NativeProgram(executable))
{
}

StartedProgram::StartedProgram(ProgramSession& session, const ProgramCommand& command)
    : StartedProgram(nullptr, &session, command)
{
}

// Members start in declaration order: ownSession_ comes first, so session_ can bind to
// *ownSession_ when session is null, and process_ comes last, so the program starts only once
// desktop_ and command_ are set.
StartedProgram::StartedProgram(std::unique_ptr<ProgramSession> ownSession, ProgramSession* session,
                               const ProgramCommand& command)
    : ownSession_(std::move(ownSession)),
      session_(session != nullptr ? *session : *ownSession_),
      command_(command),
      desktop_(session_.Screen()),
      wmClassName_(command.WmClassName()),
      process_(command.OnDisplay(desktop_.DisplayName()))
{
}

std::vector<Window> StartedProgram::ShownWindows()
{
    return VisibleProgramWindows(desktop_.X(), Pid(), wmClassName_);
}

// Each check polls the process first, so a program that has ended fails at once with its exit
// described rather than by timing out.
Window StartedProgram::WaitForFocused(const std::function<std::optional<Window>()>& find, const std::string& what)
{
    XClient& x = desktop_.X();
    std::optional<Window> found;
    x.WaitUntil(
        [&] {
            if (auto ended = process_.Poll()) {
                throw std::runtime_error("the program ended while waiting for " + what + ", with " +
                                         ended->Describe());
            }
            // found keeps the window the latest check chose, and that is the one returned.
            found = find();
            return found && HasFocus(x, *found);
        },
        what);
    return *found;
}

std::optional<Window> StartedProgram::OnlyOne(const std::vector<Window>& windows)
{
    // Zero windows, or two such as a splash and a main window, give nothing, so WaitForOnlyWindow
    // keeps waiting.
    return windows.size() == 1 ? std::optional(windows.front()) : std::nullopt;
}

Window StartedProgram::WaitForOnlyWindow(const std::string& what)
{
    return WaitForFocused([&] { return OnlyOne(ShownWindows()); },
                          what + " to show as the program's only window and take the focus");
}

std::optional<ExitStatus> StartedProgram::WaitForExit(milliseconds timeout)
{
    return process_.WaitForExit(timeout);
}

void StartedProgram::SyncWithProgram(Window window, int clientX, int clientY)
{
    session_.SyncWithProgram(command_, window, clientX, clientY);
}

}  // namespace e2e
