// TButton over an FLTK button that also takes Enter while it has the focus.
#include "vcl/Button.h"

#include "vcl/FormReader.h"
#include "vcl/PropertyValues.h"

#include <FL/Fl.H>
#include <FL/Fl_Button.H>

namespace {

// The FLTK widget is also the peer. Its Control points back to the TControl and may be null, in
// which case events run nothing.
class TButtonWidget : public Fl_Button, public TControlPeer {
public:
    TButtonWidget() : Fl_Button(0, 0, 0, 0)
    {
        // Every FLTK callback of this button, whether a mouse click or Space, goes through
        // Clicked.
        callback(&TButtonWidget::Clicked);
    }

    int handle(int event) override
    {
        const bool enter = Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter;
        // Enter is taken only while this button has the focus. Returning 1 tells FLTK the key is
        // used up; every other event, Space included, goes to Fl_Button's own handling.
        if (event == FL_KEYBOARD && Fl::focus() == this && enter) {
            do_callback();   // the widget may be gone afterwards: touch nothing
            return 1;
        }
        return Fl_Button::handle(event);
    }

private:
    static void Clicked(Fl_Widget* widget, void*)
    {
        auto* peer = dynamic_cast<TButtonWidget*>(widget);
        // With no control attached, the click does nothing.
        if (peer->Control != nullptr) {
            peer->Control->Click();
        }
    }
};

void SetOnClick(TComponent& target, const DfmValue& value, TFormReader& reader)
{
    // The method named in the form file is resolved by the reader and stored as the control's
    // OnClick.
    static_cast<TControl&>(target).OnClick = reader.Method(value);
}

const TPropertyInfo buttonProperties[] = {
    {"Caption", SetWith<&TControl::SetCaption, StringValue>},
    {"OnClick", SetOnClick},
};

} // namespace

// The table is chained to TWinControl's, so property names this button does not list are looked up
// there.
const TPropertyTable TButton::Properties{&TWinControl::Properties, buttonProperties};

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    // A new button starts at 75 by 25 pixels.
    SetBounds(0, 0, 75, 25);
}

std::unique_ptr<TControlPeer> TButton::CreatePeer()
{
    auto widget = std::make_unique<TButtonWidget>();
    // FL_UP_BOX gives the button a raised frame.
    widget->box(FL_UP_BOX);
    return widget;
}
