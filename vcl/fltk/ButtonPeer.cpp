// TButton over an FLTK button; its keys are the control's (TButton::KeyDown).
#include "vcl/controls/Button.h"
#include "vcl/fltk/FltkToolkit.h"
#include "vcl/fltk/WidgetPeer.h"

#include <FL/Fl_Button.H>

namespace {

// An FLTK button drawn with a raised box, forwarding each press through its callback to the
// control it was made for; its position and size start at zero and are set later.
class TPushButton : public TWidgetPeer<Fl_Button, TControlPeer> {
public:
    explicit TPushButton(TButton& button) : TWidgetPeer(button, 0, 0, 0, 0)
    {
        box(FL_UP_BOX);
        callback(&TPushButton::Clicked);
    }

private:
    // Control() is null once the control is gone, and then the press does nothing.
    static void Clicked(Fl_Widget* widget, void*)
    {
        if (TControl* button = static_cast<TPushButton*>(widget)->Control()) {
            button->Click();
        }
    }
};

} // namespace

TPeerPtr<TControlPeer> TFltkToolkit::CreateButtonPeer(TButton& button, TControlPeer& parent)
{
    return MakePeer<TPushButton>(&parent, button);
}
