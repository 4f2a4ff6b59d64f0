// Drives the main window of hex2ascii as a user does and reads it back as a user
// can: the output and the input field through copy and the CLIPBOARD, the
// message dialog through its window and its own copy command.
#pragma once

#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/ProgramUnderTest.h"
#include "tests/e2e/harness/WindowTree.h"

#include <X11/keysym.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace e2e {

// The window's layout, in client coordinates, as designed at 96 pixels per inch.
inline constexpr int kDesignPixelsPerInch = 96;
inline constexpr int kClientWidth = 301;
inline constexpr int kClientHeight = 133;
inline constexpr int kDesignedLeft = 318;
inline constexpr int kDesignedTop = 273;
inline constexpr int kCellCount = 13;

class MainWindowDriver {
public:
    // Lets the keyboard wait for the program before it reuses a keycode; the
    // desktop is not to type on after the driver has gone. pixelsPerInch is the
    // program's screen resolution (its Xft.dpi): the points it clicks scale with it.
    MainWindowDriver(Desktop& desktop, ProgramUnderTest& program, int pixelsPerInch = kDesignPixelsPerInch);
    MainWindowDriver(const MainWindowDriver&) = delete;
    MainWindowDriver& operator=(const MainWindowDriver&) = delete;

    void Type(std::string_view utf8);
    void Tap(KeySym key, std::initializer_list<KeySym> held = {});
    void ClickButton1();
    // Gives MaskEdit1 the focus by a click, which selects nothing.
    void ClickMaskEdit1();
    // Where MaskEdit1 is on the screen now, its edge included.
    Rect MaskEdit1OnScreen();

    // Ctrl+C in the focused control; the text it put on CLIPBOARD.
    std::string Copy();
    // With the focus in Edit1 and all of it selected (as Tab leaves it): its text,
    // empty if it has none.
    std::string ReadOutput();
    // Clicks Button1 and tabs from it into Edit1: the output that the conversion
    // gave, as ReadOutput reads it. Leaves the focus in Edit1, all of it selected.
    std::string ConvertAndReadOutput();
    // Returns once the program has handled every key and click sent so far.
    void SyncWithProgram();
    // MaskEdit1's thirteen cells (a click into it, Home, Shift+End, Ctrl+C), each
    // empty position as a space whether the field shows "_" or a space. Leaves
    // the focus in the field.
    std::vector<std::string> ReadFieldCells();
    // The same with the focus in the field already, by keys alone: an input
    // method passes keys on in their order, but a click may overtake them.
    std::vector<std::string> ReadFocusedFieldCells();

    Window WaitForMessageDialog();
    void WaitUntilDialogClosed(Window dialog);
    // Whether a second window shows once the program and then the window manager
    // have handled everything sent so far.
    bool OtherWindowShown();

    int Beeps();
    void WaitForBeeps(int total);

private:
    void ClickAt(int clientX, int clientY);
    // A length of the design in the program's pixels, rounded as the program rounds it.
    int ToScreen(int designPixels) const;

    Desktop& desktop_;
    ProgramUnderTest& program_;
    int pixelsPerInch_;
};

// Why a test of other window managers than openbox, or of none, is skipped for
// the Windows program, which is tested under openbox only.
inline const char* const kWindowsProgramUnderOpenboxOnly = "the Windows program is tested under openbox only";

// Thirteen cells: the given ones first, the rest empty.
std::vector<std::string> FieldCells(std::vector<std::string> leading);

// The window that stands for the program on the taskbar, and the title it shows
// there, as EWMH and as ICCCM readers see it. On X11 that is the main window with
// its icon name; a Windows program's taskbar entry is its application window,
// which owns the forms and has the application title as its caption: Wine shows
// it as a window of one pixel that the main window is transient for.
Window TaskbarEntry(XClient& x, const ProgramUnderTest& program);
std::optional<std::string> TaskbarTitle(XClient& x, const ProgramUnderTest& program);
std::optional<std::string> IcccmTaskbarTitle(XClient& x, const ProgramUnderTest& program);

// Where the main window's client area is, if its designed place does not put it
// there; empty if it does. The designed place is the window's, frame
// included: on X11 the window manager's frame may take it (as the VCL places a
// form) or the client area may (as a window manager honouring static gravity
// does). Under Wine the client area is where Windows puts it, inside a frame of
// Windows' own measures, whatever frame the window manager draws around it.
std::string DesignedPlaceFault(XClient& x, const ProgramUnderTest& program);

// The frame of a dialog of the program on the screen: on X11 the window
// manager's. Under Wine, Windows' own dialog frame round the client area, in
// Windows' measures at 96 pixels per inch, which Wine leaves the window manager
// to draw in its own.
Rect DialogFrame(XClient& x, const ProgramUnderTest& program, Window dialog);

// What keeps box from being a dialog of owner to the window manager: its window
// type, the window it is transient for, and any of the withheld actions that the
// window manager offers for it (its _NET_WM_ALLOWED_ACTIONS); empty if nothing.
std::string DialogFault(XClient& x, Window box, Window owner, const std::vector<std::string>& withheldActions);

}  // namespace e2e
