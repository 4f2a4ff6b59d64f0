// The user's actions on the main window, and reading its state back through
// copy and paste, key strokes and window properties only.
#include "tests/e2e/MainWindowDriver.h"

#include "tests/e2e/harness/WindowManagerRequests.h"

#include <algorithm>

namespace e2e {
namespace {

// Centre of Button1 (60,60 177x25) inside the panel at the client origin.
constexpr int kButton1CentreX = 60 + 177 / 2;
constexpr int kButton1CentreY = 60 + 25 / 2;

std::vector<std::string> SplitCells(const std::string& text)
{
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t colon = text.find(':'); colon != std::string::npos; colon = text.find(':', start)) {
        cells.push_back(text.substr(start, colon - start));
        start = colon + 1;
    }
    cells.push_back(text.substr(start));
    for (std::string& cell : cells) {
        std::replace(cell.begin(), cell.end(), '_', ' ');
    }
    return cells;
}

}  // namespace

std::vector<std::string> FieldCells(std::vector<std::string> leading)
{
    leading.resize(kCellCount, "  ");
    return leading;
}

MainWindowDriver::MainWindowDriver(Desktop& desktop, ProgramUnderTest& program)
    : desktop_(desktop), program_(program)
{
}

void MainWindowDriver::Type(std::string_view utf8)
{
    desktop_.Keys().Type(utf8);
}

void MainWindowDriver::Tap(KeySym key, std::initializer_list<KeySym> held)
{
    desktop_.Keys().Tap(key, held);
}

void MainWindowDriver::ClickButton1()
{
    desktop_.Mouse().ClickAt(program_.MainWindow(), kButton1CentreX, kButton1CentreY);
    // openbox holds a click on a window until it has seen it (to focus and raise),
    // while keys pass on at once: without this wait, keys typed next would reach
    // the program before the click does.
    SyncWithWindowManager(desktop_.X());
}

std::string MainWindowDriver::Copy()
{
    Clipboard& clipboard = desktop_.ClipboardSelection();
    clipboard.Offer("");
    Tap(XK_c, {XK_Control_L});
    desktop_.X().WaitUntil([&] { return clipboard.Taken(); }, "the program to copy to CLIPBOARD on Ctrl+C");
    return clipboard.Read();
}

std::string MainWindowDriver::ReadOutput()
{
    Clipboard& clipboard = desktop_.ClipboardSelection();
    clipboard.Offer("");
    Tap(XK_c, {XK_Control_L});
    int beepsBefore = Beeps();
    Type("x");
    // Events reach the harness in the order the program caused them: a copy made
    // before the refused letter has taken CLIPBOARD before its beep arrives.
    WaitForBeeps(beepsBefore + 1);
    return clipboard.Taken() ? clipboard.Read() : "";
}

std::vector<std::string> MainWindowDriver::ReadFieldCells()
{
    Tap(XK_Home);
    Tap(XK_End, {XK_Shift_L});
    return SplitCells(Copy());
}

Window MainWindowDriver::WaitForMessageDialog()
{
    return program_.WaitForOtherWindow("the message dialog");
}

void MainWindowDriver::WaitUntilDialogClosed(Window dialog)
{
    program_.WaitUntilClosed(dialog, "the message dialog");
}

bool MainWindowDriver::OtherWindowShown()
{
    SyncWithWindowManager(desktop_.X());
    return !program_.ShownOtherWindows().empty();
}

int MainWindowDriver::Beeps()
{
    desktop_.X().Pump();
    return desktop_.Bells().Count();
}

void MainWindowDriver::WaitForBeeps(int total)
{
    desktop_.Bells().WaitForCount(total);
}

}  // namespace e2e
