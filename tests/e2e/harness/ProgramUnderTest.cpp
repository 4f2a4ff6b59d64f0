// Telling the program's windows apart: the main window is transient for no
// other window that shows; any other shown window (a dialog) is extra.
#include "tests/e2e/harness/ProgramUnderTest.h"

#include "tests/e2e/harness/WindowProperties.h"
#include "tests/e2e/harness/WindowTree.h"

#include <algorithm>

namespace e2e {

// Both constructors block until a main window has shown and taken the focus, so code after
// construction can rely on main_ being set.
ProgramUnderTest::ProgramUnderTest(Desktop& desktop, const std::string& executable)
    : StartedProgram(desktop, executable)
{
    WaitForMainWindow();
}

ProgramUnderTest::ProgramUnderTest(ProgramSession& session, const ProgramCommand& command)
    : StartedProgram(session, command)
{
    WaitForMainWindow();
}

void ProgramUnderTest::WaitForMainWindow()
{
    // main_ is fixed here, once; ShownOtherWindows and WaitUntilClosed compare against it, so any
    // later top-level window counts as an other window.
    main_ = WaitForFocused([&] { return ShownMainWindow(); },
                           "the main window of " + Command().executable + " to show and take the focus");
}

std::optional<Window> ProgramUnderTest::ShownMainWindow()
{
    XClient& x = Screen().X();
    std::vector<Window> visible = ShownWindows();
    for (Window window : visible) {
        std::optional<Window> owner = TransientFor(x, window);
        // A window qualifies if it names no transient-for owner, or its owner is not shown; the
        // first in ShownWindows' order wins. With main M and dialog D transient for M, D is
        // skipped because M shows.
        if (!owner || std::find(visible.begin(), visible.end(), *owner) == visible.end()) {
            return window;
        }
    }
    return std::nullopt;
}

std::vector<Window> ProgramUnderTest::ShownOtherWindows()
{
    std::vector<Window> others = ShownWindows();
    std::erase(others, main_);
    return others;
}

Window ProgramUnderTest::WaitForOtherWindow(const std::string& what)
{
    return WaitForFocused([&] { return OnlyOne(ShownOtherWindows()); }, what + " to show and take the focus");
}

void ProgramUnderTest::WaitUntilClosed(Window window, const std::string& what)
{
    XClient& x = Screen().X();
    // Both must hold at once: after a dialog closes, the focus can rest elsewhere for a while.
    x.WaitUntil([&] { return !IsShown(x, window) && HasFocus(x, main_); },
                what + " to close and the main window to have the focus again");
}

}  // namespace e2e
