// TImage's one picture on the page: the stop sign, a red disc with a white cross.
#include "vcl/controls/Image.h"
#include "vcl/web/WebPeer.h"
#include "vcl/web/WebToolkit.h"

namespace {

class TStopSign final : public TWebPeer<TControlPeer> {
public:
    TStopSign(TImage& image, TControlPeer& parent) : TWebPeer(image, TWebKind::Image, &parent) {}
};

} // namespace

TPeerPtr<TControlPeer> TWebToolkit::CreateImagePeer(TImage& image, TControlPeer& parent)
{
    return TPeerPtr<TControlPeer>(new TStopSign(image, parent));
}
