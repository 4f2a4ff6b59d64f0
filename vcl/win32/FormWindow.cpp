// A form's top-level window: its client size that the user cannot change, its
// titles, closing, minimising with the application, modality, the dialog keys
// that the dialog manager turns into IDOK and IDCANCEL, and the focus kept
// across activation, and the accessible object a screen reader asks it for.
#include "vcl/controls/Form.h"
#include "vcl/msaa/MsaaServer.h"
#include "vcl/support/SysUtils.h"
#include "vcl/win32/ApplicationWindow.h"
#include "vcl/win32/KeyInput.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/Win32Toolkit.h"
#include "vcl/win32/WindowClasses.h"

#include <optional>
#include <string>
#include <vector>

namespace {

// A sizeable frame with the system menu, minimise and maximise boxes, as the
// form is designed; its size is held all the same (KeepClientSize).
constexpr DWORD FormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// What a modal form, a dialog, has not.
constexpr DWORD MainWindowOnlyStyle = WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
// Posted to a form's window that was asked for another size: it gives its own again.
constexpr UINT WM_HOLD_SIZE = WM_APP + 3;

BOOL CALLBACK CollectEnabledWindow(HWND hwnd, LPARAM windows)
{
    if (IsWindowVisible(hwnd) && IsWindowEnabled(hwnd)) {
        reinterpret_cast<std::vector<HWND>*>(windows)->push_back(hwnd);
    }
    return TRUE;
}

class TFormWindow final : public TWin32Peer<TWindowPeer> {
public:
    explicit TFormWindow(TForm& form) : TWin32Peer(form)
    {
        // Owned by the application window, which stands for the program on the taskbar.
        HWND hwnd = CreateWindowExW(0, FormClassName, L"", FormStyle, CW_USEDEFAULT, CW_USEDEFAULT, 320, 240,
                                    ApplicationWindow(), nullptr, GetModuleHandleW(nullptr), nullptr);
        if (hwnd == nullptr) {
            throw Exception("A window could not be made");
        }
        Attach(hwnd);
    }

    void SetBounds(const TRect& bounds) override;
    void SetVisible(bool visible) override;
    // The form gives its caption again each time it shows; a caption is a request
    // to the system's server, and a property of the X window under Wine. (The
    // taskbar groups a program's windows by its executable, under the application
    // window's title; every window has the icon of the executable's MAINICON
    // resource through its window class: the icon the picture was decoded from.)
    void SetText(const std::string& caption) override
    {
        if (caption != caption_) {
            caption_ = caption;
            ShowText(caption);
        }
    }
    void SetModal(bool modal) override;
    void SetOwner(TWindowPeer& owner) override
    {
        SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(ParentWindow(owner)));
    }
    void Activate() override { SetForegroundWindow(Handle()); }
    bool Shown() const override { return IsWindowVisible(Handle()) != 0; }
    TPoint ClientOrigin() const override
    {
        POINT origin{0, 0};
        ClientToScreen(Handle(), &origin);
        return {origin.x, origin.y};
    }
    TRect FrameBounds(const TRect& bounds) const override
    {
        return {bounds.X, bounds.Y, bounds.W + frame_.cx, bounds.H + frame_.cy};   // placed by its corner
    }
    TRect WorkArea() const override;

protected:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    using TPeerWindow::Handle;

    TForm* Form() const { return static_cast<TForm*>(Control()); }
    void DialogCommand(WORD command);
    void KeepClientSize(MINMAXINFO& limits) const;
    void RefuseOtherSize(WINDOWPOS& position);
    void PostHoldSize();
    void HoldSize();
    bool Minimise();
    void RememberFocus();
    void RestoreFocus();
    void BelongToActiveWindow();
    void DisableOtherWindows();
    void EnableOtherWindows();

    TRect bounds_;
    std::string caption_;   // as given, the window's caption
    bool modal_ = false;
    std::vector<HWND> disabled_;
    HWND lastFocus_ = nullptr;
    SIZE frame_{0, 0};   // what the frame adds to the client area's size, as last measured
    SIZE outer_{0, 0};   // the window's size with its frame, once placed
    bool holdPosted_ = false;
};

// The frame is measured on the window itself, which holds at any resolution.
void TFormWindow::SetBounds(const TRect& bounds)
{
    bounds_ = bounds;
    RECT window{};
    RECT client{};
    GetWindowRect(Handle(), &window);
    GetClientRect(Handle(), &client);
    frame_.cx = (window.right - window.left) - client.right;
    frame_.cy = (window.bottom - window.top) - client.bottom;
    outer_.cx = bounds.W + frame_.cx;
    outer_.cy = bounds.H + frame_.cy;
    SetWindowPos(Handle(), nullptr, bounds.X, bounds.Y, outer_.cx, outer_.cy, SWP_NOZORDER | SWP_NOACTIVATE);
}

// A modal form is a dialog, as the system's own are: a dialog frame that is not
// sizeable and no minimise or maximise box. (The window manager under Wine also
// gives a dialog the focus as it shows, where it gives none to a normal window
// kept off the taskbar.)
void TFormWindow::SetModal(bool modal)
{
    modal_ = modal;
    const LONG_PTR style = GetWindowLongPtrW(Handle(), GWL_STYLE);
    const LONG_PTR exStyle = GetWindowLongPtrW(Handle(), GWL_EXSTYLE);
    SetWindowLongPtrW(Handle(), GWL_STYLE, modal ? style & ~MainWindowOnlyStyle : style | MainWindowOnlyStyle);
    SetWindowLongPtrW(Handle(), GWL_EXSTYLE, modal ? exStyle | WS_EX_DLGMODALFRAME : exStyle & ~WS_EX_DLGMODALFRAME);
    const UINT unchanged = SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE;
    SetWindowPos(Handle(), nullptr, 0, 0, 0, 0, unchanged | SWP_FRAMECHANGED);
    SetBounds(bounds_);   // the same client size in the new frame
}

void TFormWindow::SetVisible(bool visible)
{
    if (visible) {
        if (modal_) {
            BelongToActiveWindow();
            DisableOtherWindows();
        }
        ShowWindow(Handle(), SW_SHOW);
    } else {
        EnableOtherWindows();   // first, so that the window below can become active
        ShowWindow(Handle(), SW_HIDE);
    }
    UpdateApplicationWindow();
}

TRect TFormWindow::WorkArea() const
{
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(Handle(), MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    return {work.left, work.top, work.right - work.left, work.bottom - work.top};
}

LRESULT TFormWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_CLOSE:
        if (Form() != nullptr) {
            Form()->CloseRequested();   // the form may be gone: touch nothing of it
        }
        return 0;
    case WM_COMMAND:
        if (lParam == 0 || Of(reinterpret_cast<HWND>(lParam)) == nullptr) {
            DialogCommand(LOWORD(wParam));
            return 0;
        }
        break;
    case WM_GETMINMAXINFO: KeepClientSize(*reinterpret_cast<MINMAXINFO*>(lParam)); return 0;
    case WM_WINDOWPOSCHANGING: RefuseOtherSize(*reinterpret_cast<WINDOWPOS*>(lParam)); break;
    case WM_HOLD_SIZE: HoldSize(); return 0;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_MINIMIZE && Minimise()) {
            return 0;
        }
        if ((wParam & 0xFFF0) == SC_MAXIMIZE) {
            PostHoldSize();   // maximised, the form would keep its size all the same: it stays as it is
            return 0;
        }
        break;
    case WM_ACTIVATE:
        if (LOWORD(wParam) == WA_INACTIVE) {
            RememberFocus();
        }
        break;
    case WM_SETFOCUS: RestoreFocus(); return 0;
    case WM_GETOBJECT:
        if (Form() != nullptr) {
            if (std::optional<LRESULT> answer = AnswerGetObject(Handle(), *Form(), wParam, lParam)) {
                return *answer;
            }
        }
        break;
    case WM_DPICHANGED:
        // Moved over to a screen of another resolution: the form scales its
        // layout as it did at start, at the place the system suggests.
        if (Form() != nullptr) {
            const RECT& suggested = *reinterpret_cast<const RECT*>(lParam);
            Form()->ScreenPixelsPerInchChanged(HIWORD(wParam), suggested.left, suggested.top);
        }
        return 0;
    default: break;
    }
    return TPeerWindow::Handle(message, wParam, lParam);
}

// Enter and Escape that no control wanted, as the dialog manager hands them on.
void TFormWindow::DialogCommand(WORD command)
{
    const TKeyCode key = command == IDOK ? VK_RETURN : command == IDCANCEL ? VK_ESCAPE : 0;
    if (key != 0 && Form() != nullptr) {
        Form()->DialogKey(key, CurrentShiftState());
    }
}

void TFormWindow::KeepClientSize(MINMAXINFO& limits) const
{
    if (outer_.cx > 0) {
        limits.ptMinTrackSize = {outer_.cx, outer_.cy};
        limits.ptMaxTrackSize = {outer_.cx, outer_.cy};
        limits.ptMaxSize = {outer_.cx, outer_.cy};
    }
}

// The system keeps a sizing drag within the limits above, but a window manager
// that frames the window (Wine's) resizes or maximises its window first and
// tells the system afterwards: the size is refused, and given again once the
// window manager's request has been handled, so that its window takes it too.
void TFormWindow::RefuseOtherSize(WINDOWPOS& position)
{
    const bool resized = (position.flags & SWP_NOSIZE) == 0 && (position.cx != outer_.cx || position.cy != outer_.cy);
    if (outer_.cx > 0 && resized && IsIconic(Handle()) == 0) {
        position.cx = outer_.cx;
        position.cy = outer_.cy;
        PostHoldSize();
    }
}

void TFormWindow::PostHoldSize()
{
    if (!holdPosted_) {
        holdPosted_ = PostMessageW(Handle(), WM_HOLD_SIZE, 0, 0) != 0;
    }
}

void TFormWindow::HoldSize()
{
    holdPosted_ = false;
    const UINT flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED;
    SetWindowPos(Handle(), nullptr, 0, 0, outer_.cx, outer_.cy, flags);
}

// A form the application window owns goes with it, as one entry on the taskbar.
bool TFormWindow::Minimise()
{
    HWND application = ApplicationWindow();
    if (GetWindow(Handle(), GW_OWNER) != application) {
        return false;
    }
    MinimiseApplication();
    return true;
}

void TFormWindow::RememberFocus()
{
    HWND focus = GetFocus();
    if (focus != nullptr && IsChild(Handle(), focus)) {
        lastFocus_ = focus;
    }
}

// The system gives an activated window the focus itself; it goes on to the
// control that had it, or the first in tab order.
void TFormWindow::RestoreFocus()
{
    const bool usable = lastFocus_ != nullptr && IsChild(Handle(), lastFocus_) && IsWindowVisible(lastFocus_)
                        && IsWindowEnabled(lastFocus_);
    HWND target = usable ? lastFocus_ : GetNextDlgTabItem(Handle(), nullptr, FALSE);
    if (target != nullptr) {
        ::SetFocus(target);
    }
}

// A modal window is owned by the window that was active (TForm::ShowModal says
// so once it is shown): owned as it shows, the window manager puts it over
// that window and gives it the focus.
void TFormWindow::BelongToActiveWindow()
{
    HWND active = GetActiveWindow();
    if (active != nullptr && active != Handle() && Of(active) != nullptr) {
        SetWindowLongPtrW(Handle(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(active));
    }
}

// Modal for every other window of the program, as the system's own dialogs are.
void TFormWindow::DisableOtherWindows()
{
    std::vector<HWND> windows;
    EnumThreadWindows(GetCurrentThreadId(), &CollectEnabledWindow, reinterpret_cast<LPARAM>(&windows));
    for (HWND window : windows) {
        if (window != Handle()) {
            EnableWindow(window, FALSE);
            disabled_.push_back(window);
        }
    }
}

void TFormWindow::EnableOtherWindows()
{
    for (HWND window : disabled_) {
        EnableWindow(window, TRUE);
    }
    disabled_.clear();
}

} // namespace

TPeerPtr<TWindowPeer> TWin32Toolkit::CreateFormPeer(TForm& form)
{
    return TPeerPtr<TWindowPeer>(new TFormWindow(form));
}
