// The peers' common work: the window's messages handed to the peer under the
// dispatch guard, keys to the control and then its form, a child's
// notifications and colours to the child, and deletion once out of them.
#include "vcl/win32/PeerWindow.h"

#include "vcl/controls/DispatchGuard.h"
#include "vcl/controls/Form.h"
#include "vcl/support/SysUtils.h"
#include "vcl/win32/Fonts.h"
#include "vcl/win32/KeyInput.h"
#include "vcl/win32/WideText.h"

#include <unordered_map>

namespace {

// What leads from a window of this back end's to its peer; any other window, the
// system's message box say, has none. Kept in the process, not as a window
// property: every message looks its window's peer up, and under Wine each
// property lookup is a request to the server (about 160 of them before the
// main window's first paint).
std::unordered_map<HWND, TPeerWindow*>& PeersByWindow()
{
    static std::unordered_map<HWND, TPeerWindow*> peers;
    return peers;
}

COLORREF ColorRefOf(TRgb rgb)
{
    return RGB(rgb.Red, rgb.Green, rgb.Blue);
}

bool IsChildNotification(UINT message, LPARAM lParam)
{
    const bool fromChild = message == WM_COMMAND || message == WM_CTLCOLORSTATIC || message == WM_CTLCOLOREDIT
                           || message == WM_CTLCOLORBTN;
    return fromChild && lParam != 0 && TPeerWindow::Of(reinterpret_cast<HWND>(lParam)) != nullptr;
}

} // namespace

TPeerWindow::THandlingScope::~THandlingScope()
{
    if (--peer_.handling_ == 0 && peer_.destroyPending_) {
        delete &peer_;
    }
}

TPeerWindow::~TPeerWindow()
{
    if (hwnd_ != nullptr) {
        HWND hwnd = hwnd_;
        Detach();
        if (systemProc_ != nullptr) {
            SetWindowLongPtrW(hwnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProc_));
        }
        DestroyWindow(hwnd);
    }
    if (brush_ != nullptr) {
        DeleteObject(brush_);
    }
}

TPeerWindow* TPeerWindow::Of(HWND hwnd)
{
    const auto found = PeersByWindow().find(hwnd);
    return found != PeersByWindow().end() ? found->second : nullptr;
}

void TPeerWindow::Attach(HWND hwnd)
{
    hwnd_ = hwnd;
    PeersByWindow()[hwnd] = this;
}

void TPeerWindow::Subclass(HWND hwnd)
{
    Attach(hwnd);
    const LONG_PTR ours = reinterpret_cast<LONG_PTR>(&TPeerWindow::WindowProc);
    systemProc_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(hwnd, GWLP_WNDPROC, ours));
}

void TPeerWindow::ReplaceSubclassed(HWND replacement)
{
    HWND old = hwnd_;
    Detach();
    SetWindowLongPtrW(old, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(systemProc_));
    SetWindowPos(replacement, old, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    DestroyWindow(old);
    Subclass(replacement);
    if (font_ != nullptr) {
        SendMessageW(replacement, WM_SETFONT, reinterpret_cast<WPARAM>(font_), TRUE);
    }
}

void TPeerWindow::Detach()
{
    PeersByWindow().erase(hwnd_);
    hwnd_ = nullptr;
}

// A subclassed window keeps its peer until it is destroyed or handed back, so
// that its system class's procedure is reached through the peer.
LRESULT CALLBACK TPeerWindow::WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    TPeerWindow* peer = Of(hwnd);
    return peer != nullptr ? peer->Receive(message, wParam, lParam) : DefWindowProcW(hwnd, message, wParam, lParam);
}

// Nothing may unwind into the system's code that called the window procedure:
// the guard shows a failure and the message counts as handled.
LRESULT TPeerWindow::Receive(UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    const THandlingScope scope(*this);
    LRESULT result = 0;
    bool handled = false;
    Guarded([&] {
        result = Handle(message, wParam, lParam);
        handled = true;
    });
    if (!handled && message == WM_PAINT && hwnd_ != nullptr) {
        ValidateRect(hwnd_, nullptr);   // a painting that failed is not tried again and again
    }
    return result;
}

LRESULT TPeerWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: return HandleKey(message, wParam, lParam);
    case WM_KEYUP:
    case WM_SYSKEYUP: keyUsed_ = false; break;
    case WM_CHAR: return HandleCharacter(message, wParam, lParam);
    case WM_ERASEBKGND:
        if (systemProc_ == nullptr && brush_ != nullptr) {
            RECT client{};
            GetClientRect(hwnd_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush_);
            return 1;
        }
        break;
    case WM_NCDESTROY: {
        const LRESULT result = DefaultHandling(message, wParam, lParam);
        Detach();
        return result;
    }
    default:
        if (IsChildNotification(message, lParam)) {
            return PassToChild(message, wParam, lParam);
        }
        break;
    }
    return DefaultHandling(message, wParam, lParam);
}

LRESULT TPeerWindow::DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam)
{
    return systemProc_ != nullptr ? CallWindowProcW(systemProc_, hwnd_, message, wParam, lParam)
                                  : DefWindowProcW(hwnd_, message, wParam, lParam);
}

LRESULT TPeerWindow::UnusedKey(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultHandling(message, wParam, lParam);
}

LRESULT TPeerWindow::UnusedCharacter(UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefaultHandling(message, wParam, lParam);
}

LRESULT TPeerWindow::HandleKey(UINT message, WPARAM wParam, LPARAM lParam)
{
    keyUsed_ = SendKeyDown(wParam);
    return keyUsed_ ? 0 : UnusedKey(message, wParam, lParam);
}

// The control first, then its form's dialog keys, as the FLTK back end does.
bool TPeerWindow::SendKeyDown(WPARAM virtualKey)
{
    TControl* control = Control();
    if (control == nullptr) {
        return false;
    }
    const TKeyCode key = KeyCodeOf(virtualKey);
    const TShiftState shift = CurrentShiftState();
    if (control->KeyDown(key, shift)) {
        return true;   // the control may be gone: touch nothing of it
    }
    TPeerWindow* root = Of(GetAncestor(hwnd_, GA_ROOT));
    auto* form = root != nullptr ? dynamic_cast<TForm*>(root->Control()) : nullptr;
    return form != nullptr && form->DialogKey(key, shift);
}

LRESULT TPeerWindow::HandleCharacter(UINT message, WPARAM wParam, LPARAM lParam)
{
    const auto unit = static_cast<wchar_t>(wParam);
    if (IS_HIGH_SURROGATE(unit)) {
        highSurrogate_ = unit;   // the character comes whole with its second half
        return 0;
    }
    std::wstring units;
    if (IS_LOW_SURROGATE(unit) && highSurrogate_ != 0) {
        units += highSurrogate_;
    }
    units += unit;
    highSurrogate_ = 0;
    if (!keyUsed_) {
        DeliverCharacters(message, units, lParam);
    }
    return 0;
}

void TPeerWindow::DeliverCharacters(UINT message, std::wstring_view units, LPARAM lParam)
{
    // Tab, Enter, Backspace and the Ctrl+letter characters type nothing.
    const bool typesText = units.front() >= 0x20 && units.front() != 0x7F;
    TControl* control = Control();
    if (control != nullptr && typesText && control->KeyPress(Utf8Text(units))) {
        return;
    }
    for (const wchar_t part : units) {
        UnusedCharacter(message, part, lParam);
    }
}

LRESULT TPeerWindow::PassToChild(UINT message, WPARAM wParam, LPARAM lParam)
{
    TPeerWindow& child = *Of(reinterpret_cast<HWND>(lParam));
    const THandlingScope scope(child);
    if (message == WM_COMMAND) {
        child.Notified(HIWORD(wParam));
        return 0;
    }
    if (HBRUSH brush = child.PaintColors(reinterpret_cast<HDC>(wParam))) {
        return reinterpret_cast<LRESULT>(brush);
    }
    return DefaultHandling(message, wParam, lParam);
}

HBRUSH TPeerWindow::PaintColors(HDC dc)
{
    if (brush_ == nullptr) {
        return nullptr;
    }
    SetTextColor(dc, textColor_);
    SetBkColor(dc, backColor_);
    return brush_;
}

HBRUSH TPeerWindow::ParentBackground(HDC dc) const
{
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, textColor_);
    const TPeerWindow* parent = Of(GetParent(hwnd_));
    HBRUSH brush = parent != nullptr ? parent->Brush() : nullptr;
    return brush != nullptr ? brush : GetSysColorBrush(COLOR_BTNFACE);
}

void TPeerWindow::Place(const TRect& bounds)
{
    SetWindowPos(hwnd_, nullptr, bounds.X, bounds.Y, bounds.W, bounds.H, SWP_NOZORDER | SWP_NOACTIVATE);
}

void TPeerWindow::ShowWindowAs(bool visible)
{
    ShowWindow(hwnd_, visible ? SW_SHOWNA : SW_HIDE);
}

void TPeerWindow::ShowFont(const TPeerFont& font)
{
    font_ = FontOf(font);
    textColor_ = ColorRefOf(font.Color);
    SendMessageW(hwnd_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    Repaint();
}

void TPeerWindow::ShowColor(TRgb color)
{
    if (brush_ != nullptr) {
        DeleteObject(brush_);
    }
    backColor_ = ColorRefOf(color);
    brush_ = CreateSolidBrush(backColor_);
    Repaint();
}

void TPeerWindow::ShowText(const std::string& utf8)
{
    SetWindowTextW(hwnd_, WideText(utf8).c_str());
}

// Under Wine every invalidation is a request to the server, a window's that
// does not show yet too; the controls get their fonts and colours before they show.
void TPeerWindow::Repaint()
{
    if (IsWindowVisible(hwnd_)) {
        InvalidateRect(hwnd_, nullptr, TRUE);
    }
}

// The dialog manager moves the focus along the windows' order (Tab, Shift+Tab).
void TPeerWindow::OrderChildren(std::span<TControlPeer* const> children)
{
    HWND previous = HWND_TOP;
    for (TControlPeer* child : children) {
        HWND window = dynamic_cast<TPeerWindow&>(*child).Handle();
        SetWindowPos(window, previous, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = window;
    }
}

void TPeerWindow::DestroyPeer()
{
    control_ = nullptr;
    if (handling_ > 0) {
        destroyPending_ = true;   // deleted as the last message in handling ends
        if (hwnd_ != nullptr) {
            ShowWindow(hwnd_, SW_HIDE);
        }
        return;
    }
    delete this;
}

HWND ParentWindow(TControlPeer& parent)
{
    return dynamic_cast<TPeerWindow&>(parent).Handle();
}

HWND CreateChildWindow(const wchar_t* className, DWORD style, DWORD exStyle, TControlPeer& parent)
{
    static WORD nextId = 100;
    const WORD id = nextId;
    nextId = nextId == 0xFFFF ? 100 : static_cast<WORD>(nextId + 1);
    HWND hwnd = CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_CLIPSIBLINGS | style, 0, 0, 0, 0,
                                ParentWindow(parent), reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                GetModuleHandleW(nullptr), nullptr);
    if (hwnd == nullptr) {
        throw Exception("A control's window could not be made");
    }
    return hwnd;
}
