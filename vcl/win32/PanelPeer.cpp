// TPanel over a window of the back end's own class that paints its colour, its
// one-pixel bevel and its centred caption, and holds the controls on it.
#include "vcl/controls/Panel.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/Win32Toolkit.h"
#include "vcl/win32/WindowClasses.h"

#include <string>

namespace {

class TPanelWindow final : public TWin32Peer<TPanelPeer> {
public:
    TPanelWindow(TPanel& panel, TControlPeer& parent) : TWin32Peer(panel)
    {
        // The dialog manager's Tab goes on into the controls on the panel.
        Attach(CreateChildWindow(PanelClassName, WS_CLIPCHILDREN, WS_EX_CONTROLPARENT, parent));
    }

    void SetBevel(TPeerBevel bevel) override
    {
        bevel_ = bevel;
        Repaint();
    }
    void SetText(const std::string& utf8) override
    {
        ShowText(utf8);
        Repaint();
    }

protected:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT) {
            Paint();
            return 0;
        }
        return TPeerWindow::Handle(message, wParam, lParam);
    }

private:
    using TPeerWindow::Handle;

    void Paint();
    void PaintCaption(HDC dc, RECT area) const;

    TPeerBevel bevel_ = TPeerBevel::None;
};

// The class library's panel edge: light above and left, shadow below and right
// for a raised one, the other way round for a lowered one.
UINT EdgeOf(TPeerBevel bevel)
{
    switch (bevel) {
    case TPeerBevel::Raised: return BDR_RAISEDINNER;
    case TPeerBevel::Lowered: return BDR_SUNKENOUTER;
    case TPeerBevel::None: break;
    }
    return 0;
}

void TPanelWindow::Paint()
{
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(Handle(), &paint);
    RECT area{};
    GetClientRect(Handle(), &area);
    if (const UINT edge = EdgeOf(bevel_); edge != 0) {
        DrawEdge(dc, &area, edge, BF_RECT | BF_ADJUST);
    }
    PaintCaption(dc, area);
    EndPaint(Handle(), &paint);
}

void TPanelWindow::PaintCaption(HDC dc, RECT area) const
{
    const int length = GetWindowTextLengthW(Handle());
    if (length == 0) {
        return;
    }
    std::wstring caption(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(Handle(), caption.data(), length + 1);
    HGDIOBJ previous = SelectObject(dc, Font() != nullptr ? Font() : GetStockObject(DEFAULT_GUI_FONT));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, TextColor());
    DrawTextW(dc, caption.c_str(), length, &area, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, previous);
}

} // namespace

TPeerPtr<TPanelPeer> TWin32Toolkit::CreatePanelPeer(TPanel& panel, TControlPeer& parent)
{
    return TPeerPtr<TPanelPeer>(new TPanelWindow(panel, parent));
}
