// TEdit over an FLTK input field (read-only: FLTK's output field behaviour).
#include "vcl/Edit.h"

#include "vcl/DisplayText.h"
#include "vcl/PropertyValues.h"
#include "vcl/Screen.h"
#include "vcl/SysUtils.h"

#include <FL/Fl_Input.H>

// The FLTK input field that serves as a TEdit's peer; Control points back to the TEdit.
class TEditWidget : public Fl_Input, public TControlPeer {
public:
    TEditWidget() : Fl_Input(0, 0, 0, 0)
    {
        box(FL_DOWN_BOX);
        // FL_WHEN_CHANGED runs the callback on every change to the text, not only on Enter or when
        // the focus leaves.
        when(FL_WHEN_CHANGED);
        callback(&TEditWidget::Edited);
    }

private:
    // Only a field that is not read-only changes under the user's hands.
    static void Edited(Fl_Widget* widget, void*)
    {
        auto* peer = dynamic_cast<TEditWidget*>(widget);
        if (peer->Control != nullptr) {
            // The static_cast holds because TEdit::CreatePeer is where this widget is made.
            static_cast<TEdit*>(peer->Control)->TextEdited();
        }
    }
};

namespace {

const TPropertyInfo editProperties[] = {
    {"Text", SetWith<&TEdit::SetText, StringValue>},
    {"ReadOnly", SetWith<&TEdit::SetReadOnly, BooleanValue>},
};

} // namespace

const TPropertyTable TEdit::Properties{&TWinControl::Properties, editProperties};

TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
}

void TEdit::SetText(std::string text)
{
    // The code page 932 text is kept even without a widget; UpdatePeer hands it over once a peer
    // exists.
    text_ = std::move(text);
    if (HandleAllocated()) {
        static_cast<TEditWidget*>(Peer())->value(ToDisplayText(text_).c_str());
    }
}

void TEdit::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (HandleAllocated()) {
        static_cast<TEditWidget*>(Peer())->readonly(readOnly_ ? 1 : 0);
    }
}

std::unique_ptr<TControlPeer> TEdit::CreatePeer()
{
    return std::make_unique<TEditWidget>();
}

void TEdit::UpdatePeer()
{
    auto* widget = static_cast<TEditWidget*>(Peer());
    // The read-only state and the text are set on the widget before the base class's update.
    widget->readonly(readOnly_ ? 1 : 0);
    widget->value(ToDisplayText(text_).c_str());
    TWinControl::UpdatePeer();
}

void TEdit::UpdatePeerFont()
{
    auto* widget = static_cast<TEditWidget*>(Peer());
    // The field's text font is set rather than its label font, because the field shows its text.
    widget->textfont(PeerFontFace());
    widget->textsize(PeerFontSize());
    widget->textcolor(PeerColor(Font().Color()));
    // The widget is redrawn so the new font shows at once.
    widget->redraw();
}

void TEdit::TextEdited()
{
    auto* widget = static_cast<TEditWidget*>(Peer());
    try {
        // text_ is replaced only if the widget's text converts. On an exception it keeps the last
        // accepted text, which is then written back so the widget and text_ agree again.
        text_ = FromDisplayText(widget->value());
    } catch (const Exception&) {
        // A character with no code page 932 form is refused, as the system's field refuses it.
        widget->value(ToDisplayText(text_).c_str());
        Beep();
    }
}
