// TLabel as a <label> bound to the control it names (its FocusControl), its
// text wrapped where the page measured it.
#include "vcl/controls/Label.h"
#include "vcl/controls/WinControl.h"
#include "vcl/web/WebPeer.h"
#include "vcl/web/WebToolkit.h"

namespace {

class TLabelElement final : public TWebPeer<TLabelPeer> {
public:
    TLabelElement(TLabel& label, TControlPeer& parent) : TWebPeer(label, TWebKind::Label, &parent) {}

    void SetWordWrap(bool wordWrap) override { vclweb_set_word_wrap(Id(), wordWrap ? 1 : 0); }
    // The caption comes once the label knows the control it names.
    void SetText(const std::string& utf8) override
    {
        ShowText(Id(), utf8);
        const TWinControl* named = static_cast<TLabel*>(Control())->FocusControl();
        const std::string name = named != nullptr ? named->Name() : std::string();
        vclweb_set_label_for(Id(), name.data(), Length(name));
    }
};

} // namespace

TPeerPtr<TLabelPeer> TWebToolkit::CreateLabelPeer(TLabel& label, TControlPeer& parent)
{
    return TPeerPtr<TLabelPeer>(new TLabelElement(label, parent));
}
