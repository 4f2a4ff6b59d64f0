// TMemo over a read-only multi-line edit control. The program's memos are
// hidden and never get one; a shown memo does.
#include "vcl/controls/Memo.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/Win32Toolkit.h"

#include <string>

namespace {

// The edit control breaks lines at "\r\n" only.
std::string WithCrLf(const std::string& text)
{
    std::string lines;
    for (const char c : text) {
        if (c == '\n') {
            lines += '\r';
        }
        lines += c;
    }
    return lines;
}

class TMemoEdit final : public TWin32Peer<TMemoPeer> {
public:
    TMemoEdit(TMemo& memo, TControlPeer& parent)
        : TWin32Peer(memo), parent_(parent), wordWrap_(memo.WordWrap())
    {
        Subclass(MakeWindow());
    }

    void SetText(const std::string& utf8) override { ShowText(WithCrLf(utf8)); }
    void SetScrollBars(bool scrollBars) override { ShowScrollBar(Handle(), SB_VERT, scrollBars); }
    // The edit control reads its wrapping only when it is made: a change makes it anew.
    void SetWordWrap(bool wordWrap) override
    {
        if (wordWrap != wordWrap_) {
            wordWrap_ = wordWrap;
            Remake();
        }
    }

private:
    HWND MakeWindow() const
    {
        const DWORD wrapping = wordWrap_ ? 0 : ES_AUTOHSCROLL | WS_HSCROLL;
        return CreateChildWindow(L"EDIT", ES_MULTILINE | ES_READONLY | WS_VSCROLL | wrapping, WS_EX_CLIENTEDGE,
                                 parent_);
    }
    void Remake();

    TControlPeer& parent_;
    bool wordWrap_;
};

void TMemoEdit::Remake()
{
    HWND old = Handle();
    HWND replacement = MakeWindow();
    RECT bounds{};
    GetWindowRect(old, &bounds);
    MapWindowPoints(nullptr, GetParent(old), reinterpret_cast<POINT*>(&bounds), 2);
    const int length = GetWindowTextLengthW(old);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    GetWindowTextW(old, text.data(), length + 1);
    SetWindowTextW(replacement, text.c_str());
    SetWindowPos(replacement, nullptr, bounds.left, bounds.top, bounds.right - bounds.left,
                 bounds.bottom - bounds.top, SWP_NOZORDER | SWP_NOACTIVATE);
    EnableWindow(replacement, IsWindowEnabled(old));
    const bool visible = (GetWindowLongPtrW(old, GWL_STYLE) & WS_VISIBLE) != 0;
    ReplaceSubclassed(replacement);
    ShowWindowAs(visible);
}

} // namespace

TPeerPtr<TMemoPeer> TWin32Toolkit::CreateMemoPeer(TMemo& memo, TControlPeer& parent)
{
    return TPeerPtr<TMemoPeer>(new TMemoEdit(memo, parent));
}
