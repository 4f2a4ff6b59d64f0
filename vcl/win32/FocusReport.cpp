// Where the system has the focus, handed to TScreen::FocusMoved.
#include "vcl/win32/FocusReport.h"

#include "vcl/controls/Form.h"
#include "vcl/controls/Screen.h"
#include "vcl/win32/PeerWindow.h"

namespace {

TControl* ControlOf(HWND hwnd)
{
    TPeerWindow* peer = hwnd != nullptr ? TPeerWindow::Of(hwnd) : nullptr;
    return peer != nullptr ? peer->Control() : nullptr;
}

} // namespace

// A form is active while it is the foreground window: the thread's own active
// window stays while another program's is in front.
void ReportFocus()
{
    auto* activeForm = dynamic_cast<TForm*>(ControlOf(GetForegroundWindow()));
    TWinControl* focused = nullptr;
    if (activeForm != nullptr) {
        focused = dynamic_cast<TWinControl*>(ControlOf(GetFocus()));
        if (focused != nullptr && GetParentForm(*focused) != activeForm) {
            focused = nullptr;
        }
    }
    Screen->FocusMoved(activeForm, focused);
}
