// The user's actions on the main window, and reading its state back through
// copy and paste, key strokes and window properties only.
#include "tests/e2e/MainWindowDriver.h"

#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/WindowProperties.h"

#include <algorithm>

namespace e2e {
namespace {

// Button1 (60,60 177x25) and MaskEdit1 (4,28 289x25), inside the panel at the
// client origin.
constexpr int kButton1CentreX = 60 + 177 / 2;
constexpr int kButton1CentreY = 60 + 25 / 2;
constexpr int kMaskEdit1Left = 4;
constexpr int kMaskEdit1Top = 28;
constexpr int kMaskEdit1Width = 289;
constexpr int kMaskEdit1Height = 25;
constexpr int kMaskEdit1CentreX = kMaskEdit1Left + kMaskEdit1Width / 2;
constexpr int kMaskEdit1CentreY = kMaskEdit1Top + kMaskEdit1Height / 2;
// Wine's frame of a sizeable window with a caption at 96 pixels per inch, as
// Windows measures it: a sizing frame of 4 pixels, and a caption of 19 at the top.
constexpr int kWindowsFrameLeft = 4;
constexpr int kWindowsFrameTop = 4 + 19;
// Wine's frame of a dialog at 96 pixels per inch: a dialog frame of 3 pixels
// all round, and a caption of 19 at the top.
constexpr int kWindowsDialogBorder = 3;
constexpr int kWindowsDialogCaption = 19;
// A point of the panel with no control on it, below Edit1 (12,92 277x28).
constexpr int kQuietCornerX = 4;
constexpr int kQuietCornerY = 128;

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

Window TaskbarEntry(XClient& x, const ProgramUnderTest& program)
{
    if (!program.Command().UnderWine()) {
        return program.MainWindow();
    }
    return TransientFor(x, program.MainWindow()).value_or(None);
}

std::optional<std::string> TaskbarTitle(XClient& x, const ProgramUnderTest& program)
{
    return program.Command().UnderWine() ? TextProperty(x, TaskbarEntry(x, program), "_NET_WM_NAME")
                                         : TextProperty(x, program.MainWindow(), "_NET_WM_ICON_NAME");
}

std::optional<std::string> IcccmTaskbarTitle(XClient& x, const ProgramUnderTest& program)
{
    return program.Command().UnderWine() ? WmName(x, TaskbarEntry(x, program)) : WmIconName(x, program.MainWindow());
}

std::string DesignedPlaceFault(XClient& x, const ProgramUnderTest& program)
{
    Rect frame = OuterRect(x, program.MainWindow());
    Rect client = ClientRect(x, program.MainWindow());
    bool placed = false;
    if (program.Command().UnderWine()) {
        placed = client.x == kDesignedLeft + kWindowsFrameLeft && client.y == kDesignedTop + kWindowsFrameTop;
    } else {
        placed = (frame.x == kDesignedLeft && frame.y == kDesignedTop) ||
                 (client.x == kDesignedLeft && client.y == kDesignedTop);
    }
    return placed ? "" : "the client area is " + Describe(client) + " in " + Describe(frame);
}

Rect DialogFrame(XClient& x, const ProgramUnderTest& program, Window dialog)
{
    if (!program.Command().UnderWine()) {
        return OuterRect(x, dialog);
    }
    Rect client = ClientRect(x, dialog);
    return {client.x - kWindowsDialogBorder, client.y - kWindowsDialogBorder - kWindowsDialogCaption,
            client.width + 2 * kWindowsDialogBorder, client.height + 2 * kWindowsDialogBorder + kWindowsDialogCaption};
}

std::vector<std::string> FieldCells(std::vector<std::string> leading)
{
    leading.resize(kCellCount, "  ");
    return leading;
}

MainWindowDriver::MainWindowDriver(Desktop& desktop, ProgramUnderTest& program, int pixelsPerInch)
    : desktop_(desktop), program_(program), pixelsPerInch_(pixelsPerInch)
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

void MainWindowDriver::ClickAt(int clientX, int clientY)
{
    desktop_.Mouse().ClickAt(program_.MainWindow(), ToScreen(clientX), ToScreen(clientY));
}

int MainWindowDriver::ToScreen(int designPixels) const
{
    return (designPixels * pixelsPerInch_ + kDesignPixelsPerInch / 2) / kDesignPixelsPerInch;
}

void MainWindowDriver::ClickButton1()
{
    ClickAt(kButton1CentreX, kButton1CentreY);
}

void MainWindowDriver::ClickMaskEdit1()
{
    ClickAt(kMaskEdit1CentreX, kMaskEdit1CentreY);
}

Rect MainWindowDriver::MaskEdit1OnScreen()
{
    const Rect client = ClientRect(desktop_.X(), program_.MainWindow());
    return {client.x + ToScreen(kMaskEdit1Left), client.y + ToScreen(kMaskEdit1Top), ToScreen(kMaskEdit1Width),
            ToScreen(kMaskEdit1Height)};
}

std::string MainWindowDriver::Copy()
{
    Clipboard& clipboard = desktop_.ClipboardSelection();
    clipboard.Offer("");
    Tap(XK_c, {XK_Control_L});
    desktop_.X().WaitUntil([&] { return clipboard.Taken(); }, "the program to copy to CLIPBOARD on Ctrl+C");
    // Wine's clipboard manager may take CLIPBOARD on a stale notice, while the
    // program still holds the clipboard open for its copy: it then has nothing
    // to give. Once the program has handled the key, the copy is complete.
    SyncWithProgram();
    return clipboard.Read();
}

std::string MainWindowDriver::ReadOutput()
{
    Clipboard& clipboard = desktop_.ClipboardSelection();
    clipboard.Offer("");
    Tap(XK_c, {XK_Control_L});
    // A copy made on Ctrl+C has taken CLIPBOARD from the harness by the time the
    // program answers the probe sent after it; an empty output copies nothing.
    SyncWithProgram();
    return clipboard.Taken() ? clipboard.Read() : "";
}

std::string MainWindowDriver::ConvertAndReadOutput()
{
    ClickButton1();
    Tap(XK_Tab);
    return ReadOutput();
}

void MainWindowDriver::SyncWithProgram()
{
    program_.SyncWithProgram(program_.MainWindow(), ToScreen(kQuietCornerX), ToScreen(kQuietCornerY));
}

std::vector<std::string> MainWindowDriver::ReadFieldCells()
{
    ClickMaskEdit1();
    return ReadFocusedFieldCells();
}

std::vector<std::string> MainWindowDriver::ReadFocusedFieldCells()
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
    SyncWithProgram();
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

std::string DialogFault(XClient& x, Window box, Window owner, const std::vector<std::string>& withheldActions)
{
    std::string fault;
    const std::vector<long> type = LongsProperty(x, box, "_NET_WM_WINDOW_TYPE");
    if (type.empty() || type.front() != static_cast<long>(x.Intern("_NET_WM_WINDOW_TYPE_DIALOG"))) {
        fault += " its window type is not the dialog's;";
    }
    if (TransientFor(x, box) != owner) {
        fault += " it is not transient for the active window;";
    }
    const std::vector<long> allowed = LongsProperty(x, box, "_NET_WM_ALLOWED_ACTIONS");
    if (allowed.empty()) {
        fault += " the window manager names no allowed actions;";
    }
    for (const std::string& action : withheldActions) {
        if (std::find(allowed.begin(), allowed.end(), static_cast<long>(x.Intern(action))) != allowed.end()) {
            fault += " it offers " + action + ";";
        }
    }
    return fault;
}

}  // namespace e2e
