// TEdit as an <input>, which edits itself (or, read-only, lets its text be
// selected and copied, and beeps at typing): the control hears of its text and
// of its selection when they change.
#include "vcl/controls/Edit.h"
#include "vcl/web/WebPeer.h"
#include "vcl/web/WebToolkit.h"

namespace {

class TEditElement final : public TWebPeer<TEditPeer> {
public:
    TEditElement(TEdit& edit, TControlPeer& parent) : TWebPeer(edit, TWebKind::Edit, &parent) {}

    void SetReadOnly(bool readOnly) override { vclweb_set_read_only(Id(), readOnly ? 1 : 0); }
    void Select(std::size_t anchor, std::size_t caret) override
    {
        vclweb_select(Id(), static_cast<int>(anchor), static_cast<int>(caret));
    }
    TTextLayout LayOut(const std::vector<std::size_t>& byteOffsets) const override
    {
        return PageLayOut(Id(), byteOffsets);
    }

    void Handle(const TWebEvent& event) override
    {
        auto* edit = static_cast<TEdit*>(Control());
        if (event.Kind == TWebEventKind::Selection) {
            edit->SelectionMoved(static_cast<std::size_t>(event.A), static_cast<std::size_t>(event.B));
        } else if (event.Kind == TWebEventKind::Text) {
            edit->TextEdited(event.Text);
        } else {
            TWebElement::Handle(event);
        }
    }
};

} // namespace

TPeerPtr<TEditPeer> TWebToolkit::CreateEditPeer(TEdit& edit, TControlPeer& parent)
{
    return TPeerPtr<TEditPeer>(new TEditElement(edit, parent));
}
