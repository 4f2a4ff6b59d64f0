// TEdit over the system's edit control, which edits itself; read-only it still
// takes the focus and lets its text be selected and copied.
#include "vcl/controls/Edit.h"
#include "vcl/win32/EditLayout.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/Win32Toolkit.h"
#include "vcl/win32/Utf16Offsets.h"
#include "vcl/win32/WideText.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

// The messages after which the caret or the selection may stand elsewhere:
// the edit control tells nobody when they move.
bool MayMoveSelection(UINT message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || (message >= WM_MOUSEFIRST && message <= WM_MOUSELAST)
           || message == WM_SETFOCUS || message == EM_SETSEL || message == EM_REPLACESEL || message == WM_CUT
           || message == WM_PASTE || message == WM_CLEAR || message == WM_UNDO;
}

class TEditField final : public TWin32Peer<TEditPeer> {
public:
    TEditField(TEdit& edit, TControlPeer& parent) : TWin32Peer(edit)
    {
        // ES_AUTOHSCROLL: Wine's edit control fails when a character typed would
        // overflow a field without it.
        Subclass(CreateChildWindow(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, parent));
    }

    void SetReadOnly(bool readOnly) override
    {
        readOnly_ = readOnly;
        SendMessageW(Handle(), EM_SETREADONLY, readOnly, 0);
    }

    // The program's own change is no edit of the user's.
    void SetText(const std::string& utf8) override
    {
        settingText_ = true;
        ShowText(utf8);
        settingText_ = false;
    }
    void SetFont(const TPeerFont& font) override
    {
        font_ = font;
        ShowFont(font);
    }

    // The edit control puts its caret at the second end.
    void Select(std::size_t anchor, std::size_t caret) override
    {
        const std::vector<int> units = Utf16Offsets(Text(), {std::min(anchor, caret), std::max(anchor, caret)});
        const bool forward = anchor <= caret;
        DefaultHandling(EM_SETSEL, static_cast<WPARAM>(units[forward ? 0 : 1]),
                        static_cast<LPARAM>(units[forward ? 1 : 0]));
        reported_ = SelectionShown();
    }
    TTextLayout LayOut(const std::vector<std::size_t>& byteOffsets) const override
    {
        return EditLayout(Handle(), font_, Text(), byteOffsets);
    }

    void Notified(WORD code) override
    {
        auto* edit = static_cast<TEdit*>(Control());
        if (code == EN_CHANGE && edit != nullptr && !settingText_ && !readOnly_) {
            edit->TextEdited(Text());
        }
    }

protected:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        const LRESULT result = TPeerWindow::Handle(message, wParam, lParam);
        if (MayMoveSelection(message)) {
            ReportSelection();
        }
        return result;
    }

private:
    using TPeerWindow::Handle;

    std::wstring WideContents() const
    {
        const int length = GetWindowTextLengthW(Handle());
        std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
        text.resize(static_cast<std::size_t>(GetWindowTextW(Handle(), text.data(), length + 1)));
        return text;
    }
    std::string Text() const { return Utf8Text(WideContents()); }

    // The anchor and the caret, in UTF-16 units. The edit control tells the
    // ends in order: the caret is at the start where it shows there.
    std::pair<int, int> SelectionShown()
    {
        DWORD start = 0;
        DWORD end = 0;
        DefaultHandling(EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        POINT caret{};
        if (start != end && GetFocus() == Handle() && GetCaretPos(&caret)) {
            const LRESULT at = DefaultHandling(EM_CHARFROMPOS, 0, MAKELPARAM(caret.x, caret.y));
            if (LOWORD(at) == start) {
                return {static_cast<int>(end), static_cast<int>(start)};
            }
        }
        return {static_cast<int>(start), static_cast<int>(end)};
    }

    void ReportSelection()
    {
        auto* edit = static_cast<TEdit*>(Control());
        if (edit == nullptr) {
            return;   // the control is gone: touch nothing of the window
        }
        const std::pair<int, int> now = SelectionShown();
        if (now == reported_) {
            return;
        }
        reported_ = now;
        const std::wstring text = WideContents();
        const auto bytes = [&](int units) {
            return Utf8Text(std::wstring_view(text).substr(0, static_cast<std::size_t>(units))).size();
        };
        edit->SelectionMoved(bytes(now.first), bytes(now.second));
    }

    TPeerFont font_;
    bool readOnly_ = false;
    bool settingText_ = false;
    std::pair<int, int> reported_{0, 0};   // the anchor and the caret
};

} // namespace

TPeerPtr<TEditPeer> TWin32Toolkit::CreateEditPeer(TEdit& edit, TControlPeer& parent)
{
    return TPeerPtr<TEditPeer>(new TEditField(edit, parent));
}
