// Starting the program under test and telling its windows apart: the main window
// is transient for no other window; any other shown window (a dialog) is extra.
#include "tests/e2e/harness/ProgramUnderTest.h"

#include "tests/e2e/harness/WindowProperties.h"
#include "tests/e2e/harness/WindowTree.h"

#include <algorithm>

namespace e2e {
namespace {

std::string BaseName(const std::string& path)
{
    return path.substr(path.find_last_of('/') + 1);
}

ChildOptions ProgramOptions(const std::string& executable, const std::string& displayName)
{
    ChildOptions options;
    options.argv = {executable};
    options.environment = {{"DISPLAY", displayName}};
    return options;
}

}  // namespace

ProgramUnderTest::ProgramUnderTest(Desktop& desktop, const std::string& executable)
    : desktop_(desktop),
      wmClassName_(BaseName(executable)),
      process_(ProgramOptions(executable, desktop.DisplayName()))
{
    XClient& x = desktop_.X();
    x.WaitUntil(
        [&] {
            ThrowIfEnded("before its main window showed");
            std::optional<Window> shown = ShownMainWindow();
            return shown && HasFocus(x, *shown);
        },
        "the main window of " + executable + " to show and take the focus");
    main_ = *ShownMainWindow();
}

std::optional<Window> ProgramUnderTest::ShownMainWindow()
{
    XClient& x = desktop_.X();
    for (Window window : ProgramWindows(x, Pid(), wmClassName_)) {
        if (!TransientFor(x, window) && IsShown(x, window)) {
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
    XClient& x = desktop_.X();
    std::vector<Window> others = ProgramWindows(x, Pid(), wmClassName_);
    std::erase_if(others, [&](Window window) { return window == main_ || !IsShown(x, window); });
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

}  // namespace e2e
