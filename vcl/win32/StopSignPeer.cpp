// TImage's one picture, the system's stop sign (IDI_HAND), in a static control
// that stretches it to the image's size.
#include "vcl/controls/Image.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/Win32Toolkit.h"

namespace {

class TStopSign final : public TWin32Peer<TControlPeer> {
public:
    TStopSign(TImage& image, TControlPeer& parent) : TWin32Peer(image)
    {
        Subclass(CreateChildWindow(L"STATIC", SS_ICON | SS_REALSIZECONTROL, 0, parent));
        SendMessageW(Handle(), STM_SETICON, reinterpret_cast<WPARAM>(LoadIconW(nullptr, IDI_HAND)), 0);
    }

    void SetText(const std::string&) override {}   // the picture is all it shows
    HBRUSH PaintColors(HDC dc) override { return ParentBackground(dc); }
};

} // namespace

TPeerPtr<TControlPeer> TWin32Toolkit::CreateImagePeer(TImage& image, TControlPeer& parent)
{
    return TPeerPtr<TControlPeer>(new TStopSign(image, parent));
}
