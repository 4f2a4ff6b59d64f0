// TLabel over a static control: its text as it is ("&" is no mnemonic),
// wrapped at its width or on one line, on its parent's background.
#include "vcl/controls/Label.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/Win32Toolkit.h"

namespace {

class TLabelStatic final : public TWin32Peer<TLabelPeer> {
public:
    TLabelStatic(TLabel& label, TControlPeer& parent) : TWin32Peer(label)
    {
        Subclass(CreateChildWindow(L"STATIC", SS_LEFTNOWORDWRAP | SS_NOPREFIX, 0, parent));
    }

    // SS_LEFT is the static control's wrapped text; its style is read as it paints.
    void SetWordWrap(bool wordWrap) override
    {
        const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE) & ~static_cast<LONG_PTR>(SS_TYPEMASK);
        SetWindowLongPtrW(Handle(), GWL_STYLE, style | (wordWrap ? SS_LEFT : SS_LEFTNOWORDWRAP));
        Repaint();
    }

    HBRUSH PaintColors(HDC dc) override { return ParentBackground(dc); }
};

} // namespace

TPeerPtr<TLabelPeer> TWin32Toolkit::CreateLabelPeer(TLabel& label, TControlPeer& parent)
{
    return TPeerPtr<TLabelPeer>(new TLabelStatic(label, parent));
}
