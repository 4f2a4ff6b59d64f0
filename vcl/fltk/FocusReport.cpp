// Where FLTK has the focus, handed to TScreen::FocusMoved.
#include "vcl/fltk/FocusReport.h"

#include "vcl/controls/Form.h"
#include "vcl/controls/Screen.h"
#include "vcl/fltk/WidgetPeer.h"

#include <FL/Fl.H>

// The window the focused widget is on is the active one: FLTK takes the focus
// from every widget when the program's windows lose the system's.
void ReportFocus()
{
    TForm* activeForm = nullptr;
    TWinControl* focused = nullptr;
    if (auto* link = dynamic_cast<TPeerLink*>(Fl::focus()); link != nullptr && link->Control() != nullptr) {
        focused = dynamic_cast<TWinControl*>(link->Control());
        activeForm = GetParentForm(*link->Control());
    }
    Screen->FocusMoved(activeForm, focused);
}
