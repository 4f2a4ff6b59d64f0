// The wait of the message loop: the page queues its events while the program
// is suspended; here they are taken one at a time and handed to the controls,
// each under the dispatch guard, and TScreen hears where the focus is.
#include "vcl/web/MessageLoop.h"

#include "vcl/controls/DispatchGuard.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Screen.h"
#include "vcl/toolkit/Toolkit.h"
#include "vcl/web/WebPeer.h"

namespace {

// The window the focused element is on is the active one; none while the page
// itself has lost the focus.
void ReportFocus()
{
    TForm* activeForm = nullptr;
    TWinControl* focused = nullptr;
    if (TControl* control = ControlOf(vclweb_focused_peer())) {
        focused = dynamic_cast<TWinControl*>(control);
        activeForm = GetParentForm(*control);
    }
    Screen->FocusMoved(activeForm, focused);
}

void HandlePageEvent(const TWebEvent& event)
{
    if (event.Kind == TWebEventKind::Wake) {
        Toolkit().RunQueuedCalls();
    } else if (TWebElement* element = ElementOf(event.Element)) {
        element->Handle(event);
    }
    ReportFocus();
}

} // namespace

void WaitForPageEvent()
{
    const TWebEvent event = NextPageEvent();
    Guarded([&event] { HandlePageEvent(event); });
}
