// TPanel as a <div> that holds its controls, its bevel drawn inside its edge.
#include "vcl/controls/Panel.h"
#include "vcl/web/WebPeer.h"
#include "vcl/web/WebToolkit.h"

namespace {

class TPanelElement final : public TWebPeer<TPanelPeer> {
public:
    TPanelElement(TPanel& panel, TControlPeer& parent) : TWebPeer(panel, TWebKind::Panel, &parent) {}

    void SetBevel(TPeerBevel bevel) override { vclweb_set_bevel(Id(), static_cast<int>(bevel)); }
};

} // namespace

TPeerPtr<TPanelPeer> TWebToolkit::CreatePanelPeer(TPanel& panel, TControlPeer& parent)
{
    return TPeerPtr<TPanelPeer>(new TPanelElement(panel, parent));
}
