// TMaskEdit as an <input> that only shows: the field's view (its text,
// selection and caret) is set on it, and every key, typed or composed text,
// paste, drop, click and focus goes to the control; the page keeps the input's
// own editing from ever changing it.
#include "vcl/controls/MaskEdit.h"
#include "vcl/web/WebPeer.h"
#include "vcl/web/WebToolkit.h"

namespace {

class TMaskEditElement final : public TWebPeer<TMaskEditPeer> {
public:
    TMaskEditElement(TMaskEdit& maskEdit, TControlPeer& parent) : TWebPeer(maskEdit, TWebKind::MaskEdit, &parent) {}

    void ShowView(const TMaskEditView& view) override
    {
        const std::vector<int> boundaries(view.Boundaries.begin(), view.Boundaries.end());
        vclweb_show_view(Id(), view.Utf8.data(), Length(view.Utf8), boundaries.data(),
                         static_cast<int>(boundaries.size()), view.SelStart, view.SelLength, view.Caret,
                         view.AllSelected ? 1 : 0);
    }
    void SetText(const std::string&) override {}   // the view is the text
    TTextLayout LayOut(const std::vector<std::size_t>& byteOffsets) const override
    {
        return PageLayOut(Id(), byteOffsets);
    }
    // The page's edge and padding are the same for every font.
    int TextAreaWidth(const TPeerFont&) override { return vclweb_text_area_width(Id()); }

    void Handle(const TWebEvent& event) override;
};

void TMaskEditElement::Handle(const TWebEvent& event)
{
    auto* field = static_cast<TMaskEdit*>(Control());
    switch (event.Kind) {
    case TWebEventKind::Focus:
        field->FocusGained(static_cast<TMaskEditModel::FocusCause>(event.A));
        break;
    case TWebEventKind::Text: field->KeyPress(event.Text); break;
    case TWebEventKind::Paste: field->PasteText(event.Text); break;
    case TWebEventKind::Mouse: field->MouseDown(TPoint{event.A, event.B}, event.C != 0); break;
    case TWebEventKind::Drop: field->DropText(TPoint{event.A, event.B}, event.Text); break;
    default: TWebElement::Handle(event); break;
    }
}

} // namespace

TPeerPtr<TMaskEditPeer> TWebToolkit::CreateMaskEditPeer(TMaskEdit& maskEdit, TControlPeer& parent)
{
    return TPeerPtr<TMaskEditPeer>(new TMaskEditElement(maskEdit, parent));
}
