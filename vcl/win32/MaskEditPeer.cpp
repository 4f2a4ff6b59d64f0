// TMaskEdit over the system's edit control, which only shows: the field's view
// (its text, selection and caret) is set on it, and every key, character,
// click, clipboard command and focus goes to the control, never to the edit
// control's own editing.
#include "vcl/controls/MaskEdit.h"
#include "vcl/win32/ApplicationWindow.h"
#include "vcl/win32/Clipboard.h"
#include "vcl/win32/EditLayout.h"
#include "vcl/win32/Fonts.h"
#include "vcl/win32/MessageLoop.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/Win32Toolkit.h"
#include "vcl/win32/Utf16Offsets.h"
#include "vcl/win32/WideText.h"

#include <vector>

namespace {

// The client point of a mouse message, signed: a drag may leave the field to the left.
POINT ClientPoint(LPARAM lParam)
{
    return {static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
}

class TMaskEditField final : public TWin32Peer<TMaskEditPeer> {
public:
    TMaskEditField(TMaskEdit& maskEdit, TControlPeer& parent) : TWin32Peer(maskEdit)
    {
        // ES_AUTOHSCROLL: Wine's edit control fails when a text would overflow a field without it.
        Subclass(CreateChildWindow(L"EDIT", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, parent));
    }

    void ShowView(const TMaskEditView& view) override;
    void SetText(const std::string&) override {}   // the view is the text
    TTextLayout LayOut(const std::vector<std::size_t>& byteOffsets) const override;
    void SetFont(const TPeerFont& font) override
    {
        font_ = font;
        ShowFont(font);
    }
    int TextAreaWidth(const TPeerFont& font) override;

protected:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Keys the control did not use go past the edit control, which would edit.
    LRESULT UnusedKey(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return DefWindowProcW(Handle(), message, wParam, lParam);
    }
    LRESULT UnusedCharacter(UINT, WPARAM, LPARAM) override { return 0; }

private:
    using TPeerWindow::Handle;

    TMaskEdit* Field() const { return static_cast<TMaskEdit*>(Control()); }
    LRESULT System(UINT message, WPARAM wParam, LPARAM lParam) { return DefaultHandling(message, wParam, lParam); }
    LRESULT DialogCode(const MSG* message);
    LRESULT FocusGained(UINT message, WPARAM wParam, LPARAM lParam);
    void Press(POINT client, bool extend);
    void Drag(POINT client);
    void Release();
    void Key(TKeyCode key, TShiftState shift);
    void Paste();

    TPeerFont font_;
    TMaskEditView view_;
    std::wstring shown_;
};

void TMaskEditField::ShowView(const TMaskEditView& view)
{
    view_ = view;
    const std::vector<int> offsets = Utf16Offsets(view.Utf8, view.Boundaries);   // each position's UTF-16 offset
    std::wstring text = WideText(view.Utf8);
    if (text != shown_) {
        shown_ = std::move(text);
        System(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(shown_.c_str()));
    }
    const auto at = [&](int position) { return static_cast<WPARAM>(offsets[static_cast<std::size_t>(position)]); };
    const WPARAM start = at(view.SelStart);
    const WPARAM end = at(view.SelStart + view.SelLength);
    // The edit control puts its caret at the second end, and scrolls to it: to
    // the start of the text while all of it is selected.
    if (view.AllSelected || (view.SelLength > 0 && view.Caret == view.SelStart)) {
        System(EM_SETSEL, end, static_cast<LPARAM>(start));
    } else if (view.SelLength > 0) {
        System(EM_SETSEL, start, static_cast<LPARAM>(end));
    } else {
        System(EM_SETSEL, at(view.Caret), static_cast<LPARAM>(at(view.Caret)));
    }
    System(EM_SCROLLCARET, 0, 0);
}

LRESULT TMaskEditField::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE: return DialogCode(reinterpret_cast<const MSG*>(lParam));
    case WM_SETFOCUS: return FocusGained(message, wParam, lParam);
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: Press(ClientPoint(lParam), (wParam & MK_SHIFT) != 0); return 0;
    case WM_MOUSEMOVE:
        if (GetCapture() == Handle() && (wParam & MK_LBUTTON) != 0) {
            Drag(ClientPoint(lParam));
            return 0;
        }
        break;
    case WM_LBUTTONUP: Release(); return 0;
    // The edit control's context menu sends these to the field itself.
    case WM_COPY: Key('C', ssCtrl); return 0;
    case WM_CUT: Key('X', ssCtrl); return 0;
    case WM_CLEAR: Key(VK_DELETE, 0); return 0;
    case WM_PASTE: Paste(); return 0;
    case EM_SETSEL:
        if (wParam == 0 && lParam == -1) {
            Key('A', ssCtrl);   // "Select all"
        }
        return 0;
    case WM_UNDO:
    case EM_UNDO:
    case WM_SETTEXT:
    case EM_REPLACESEL: return 0;   // nothing but the control changes the text
    // An input method's result arrives as characters (WM_CHAR), not straight
    // in the edit control's text.
    case WM_IME_STARTCOMPOSITION:
    case WM_IME_COMPOSITION:
    case WM_IME_ENDCOMPOSITION:
    case WM_IME_CHAR: return DefWindowProcW(Handle(), message, wParam, lParam);
    default: break;
    }
    return TPeerWindow::Handle(message, wParam, lParam);
}

// The field takes every key but Tab, which moves the focus on: Enter and
// Escape too, which the dialog manager would hand to the form.
LRESULT TMaskEditField::DialogCode(const MSG* message)
{
    const bool tab = message != nullptr && message->message == WM_KEYDOWN && message->wParam == VK_TAB;
    return DLGC_WANTCHARS | DLGC_WANTARROWS | (tab ? 0 : DLGC_WANTALLKEYS);
}

// Tab moves the focus inside the dialog manager's handling of the key; a click
// inside the field's own button message; anything else is the window getting
// the focus back from outside.
LRESULT TMaskEditField::FocusGained(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = System(message, wParam, lParam);   // the caret
    const MSG* cause = CurrentMessage();
    const bool tab = cause != nullptr && cause->message == WM_KEYDOWN && cause->wParam == VK_TAB;
    const bool click = cause != nullptr && cause->hwnd == Handle()
                       && (cause->message == WM_LBUTTONDOWN || cause->message == WM_LBUTTONDBLCLK
                           || cause->message == WM_RBUTTONDOWN || cause->message == WM_MBUTTONDOWN);
    if (Field() != nullptr) {
        Field()->FocusGained(tab     ? TMaskEditModel::FocusCause::Keyboard
                             : click ? TMaskEditModel::FocusCause::Mouse
                                     : TMaskEditModel::FocusCause::WindowActivated);
    }
    return result;
}

void TMaskEditField::Press(POINT client, bool extend)
{
    if (GetFocus() != Handle()) {
        ::SetFocus(Handle());
    }
    SetCapture(Handle());
    if (Field() != nullptr) {
        Field()->MouseDown(EditWindowPoint(Handle(), client), extend);
    }
}

void TMaskEditField::Drag(POINT client)
{
    if (Field() != nullptr) {
        Field()->MouseDown(EditWindowPoint(Handle(), client), true);
    }
}

void TMaskEditField::Release()
{
    if (GetCapture() == Handle()) {
        ReleaseCapture();
    }
}

void TMaskEditField::Key(TKeyCode key, TShiftState shift)
{
    if (Field() != nullptr) {
        Field()->KeyDown(key, shift);
    }
}

void TMaskEditField::Paste()
{
    if (Field() == nullptr) {
        return;
    }
    if (const std::optional<std::string> text = ReadClipboardText(ApplicationWindow())) {
        Field()->PasteText(*text);
    }
}

// The edit control sets its margins from the font it is given: it is given
// this one, as SetFont would give it, and tells the line it leaves between them.
int TMaskEditField::TextAreaWidth(const TPeerFont& font)
{
    System(WM_SETFONT, reinterpret_cast<WPARAM>(FontOf(font)), FALSE);
    RECT line{};
    System(EM_GETRECT, 0, reinterpret_cast<LPARAM>(&line));
    return line.right - line.left;
}

TTextLayout TMaskEditField::LayOut(const std::vector<std::size_t>& byteOffsets) const
{
    return EditLayout(Handle(), font_, view_.Utf8, byteOffsets);
}

} // namespace

TPeerPtr<TMaskEditPeer> TWin32Toolkit::CreateMaskEditPeer(TMaskEdit& maskEdit, TControlPeer& parent)
{
    return TPeerPtr<TMaskEditPeer>(new TMaskEditField(maskEdit, parent));
}
