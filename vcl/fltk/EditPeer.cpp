// TEdit over an FLTK input field (read-only: FLTK's output field behaviour).
#include "vcl/Edit.h"
#include "vcl/BackEndPeers.h"
#include "vcl/fltk/WidgetPeer.h"

#include <FL/Fl_Input.H>

namespace {

class TInputField : public TWidgetPeer<Fl_Input, TEditPeer> {
public:
    explicit TInputField(TEdit& edit) : TWidgetPeer(edit, 0, 0, 0, 0)
    {
        box(FL_DOWN_BOX);
        when(FL_WHEN_CHANGED);
        callback(&TInputField::Edited);
    }

    void SetReadOnly(bool readOnly) override { readonly(readOnly ? 1 : 0); }
    void SetText(const std::string& utf8) override { value(utf8.c_str()); }
    void SetFont(const TPeerFont& font) override
    {
        textfont(FaceOf(font));
        textsize(font.PixelHeight);
        textcolor(ColorOf(font.Color));
        redraw();
    }

private:
    // Only a field that is not read-only changes under the user's hands.
    static void Edited(Fl_Widget* widget, void*)
    {
        auto* field = static_cast<TInputField*>(widget);
        if (auto* edit = static_cast<TEdit*>(field->Control())) {
            edit->TextEdited(field->value());
        }
    }
};

} // namespace

TPeerPtr<TEditPeer> MakeEditPeer(TEdit& edit, TControlPeer& parent)
{
    return MakePeer<TInputField>(&parent, edit);
}
