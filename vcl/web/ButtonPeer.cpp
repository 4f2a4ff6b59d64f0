// TButton as a <button>: a click is the control's, and so are its keys
// (TButton::KeyDown), which the page keeps from clicking it a second time.
#include "vcl/controls/Button.h"
#include "vcl/web/WebPeer.h"
#include "vcl/web/WebToolkit.h"

namespace {

class TButtonElement final : public TWebPeer<TControlPeer> {
public:
    TButtonElement(TButton& button, TControlPeer& parent) : TWebPeer(button, TWebKind::Button, &parent) {}
};

} // namespace

TPeerPtr<TControlPeer> TWebToolkit::CreateButtonPeer(TButton& button, TControlPeer& parent)
{
    return TPeerPtr<TControlPeer>(new TButtonElement(button, parent));
}
