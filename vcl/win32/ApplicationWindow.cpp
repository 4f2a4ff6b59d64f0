// The application window: made hidden with no size in the middle of the screen,
// and its messages: the session's end, a close from the taskbar, activation
// passed on to its forms, the clipboard's delivery.
#include "vcl/win32/ApplicationWindow.h"

#include "vcl/controls/DispatchGuard.h"
#include "vcl/support/SysUtils.h"
#include "vcl/win32/Clipboard.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/WideText.h"
#include "vcl/win32/WindowClasses.h"

namespace {

constexpr UINT WM_ACTIVATE_FORM = WM_APP + 2;

std::function<void()> sessionEnded;

LRESULT CALLBACK ApplicationWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

HWND CreateApplicationWindow()
{
    EnsureWindowClasses(&TPeerWindow::WindowProc, &ApplicationWindowProc);
    // A popup, so that the system does not give it the least size of a window
    // with a caption; the caption and the minimise box are the taskbar entry's.
    const DWORD style = WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX;
    HWND hwnd = CreateWindowExW(0, ApplicationClassName, L"", style, GetSystemMetrics(SM_CXSCREEN) / 2,
                                GetSystemMetrics(SM_CYSCREEN) / 2, 0, 0, nullptr, nullptr,
                                GetModuleHandleW(nullptr), nullptr);
    if (hwnd == nullptr) {
        throw Exception("The program's windows cannot be made: the system refused the application window");
    }
    return hwnd;
}

struct TOwnedFormSearch {
    HWND owner;
    HWND found = nullptr;
};

BOOL CALLBACK FindShownForm(HWND hwnd, LPARAM search)
{
    auto& s = *reinterpret_cast<TOwnedFormSearch*>(search);
    if (GetWindow(hwnd, GW_OWNER) == s.owner && IsWindowVisible(hwnd) && TPeerWindow::Of(hwnd) != nullptr) {
        s.found = hwnd;
        return FALSE;
    }
    return TRUE;
}

// The first shown form the application window owns: the main form.
HWND ShownOwnedForm(HWND application)
{
    TOwnedFormSearch search{application};
    EnumThreadWindows(GetCurrentThreadId(), &FindShownForm, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The taskbar entry activates the application window: the form the user
// worked in last takes over.
void ActivateForm(HWND application)
{
    HWND target = GetLastActivePopup(application);
    if (target == application) {
        target = ShownOwnedForm(application);
    }
    if (target != nullptr && IsWindowEnabled(target)) {
        SetForegroundWindow(target);
    }
}

// The forms come back with the application window, the one the user worked
// in last active again.
LRESULT Restore(HWND hwnd, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = DefWindowProcW(hwnd, WM_SYSCOMMAND, wParam, lParam);
    ShowOwnedPopups(hwnd, TRUE);
    ActivateForm(hwnd);
    return result;
}

LRESULT Handle(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_RESTORE) {
            return Restore(hwnd, wParam, lParam);
        }
        return DefWindowProcW(hwnd, message, wParam, lParam);
    case WM_QUERYENDSESSION: return TRUE;   // nothing is ever left unsaved
    case WM_ENDSESSION:
        if (wParam != 0 && sessionEnded) {
            sessionEnded();
        }
        return 0;
    case WM_CLOSE:
        if (HWND form = ShownOwnedForm(hwnd)) {
            SendMessageW(form, WM_CLOSE, 0, 0);   // as the form's own close box
        }
        return 0;
    case WM_SETFOCUS: PostMessageW(hwnd, WM_ACTIVATE_FORM, 0, 0); return 0;
    case WM_ACTIVATE_FORM: ActivateForm(hwnd); return 0;
    case WM_DELIVER_CLIPBOARD_TEXT: DeliverRequestedClipboardText(); return 0;
    default: return DefWindowProcW(hwnd, message, wParam, lParam);
    }
}

// Nothing may unwind into the system's code that called the window procedure.
LRESULT CALLBACK ApplicationWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    LRESULT result = 0;
    bool handled = false;
    Guarded([&] {
        result = Handle(hwnd, message, wParam, lParam);
        handled = true;
    });
    return handled ? result : 0;
}

} // namespace

HWND ApplicationWindow()
{
    static const HWND hwnd = CreateApplicationWindow();
    return hwnd;
}

void SetApplicationTitle(const std::string& utf8)
{
    SetWindowTextW(ApplicationWindow(), WideText(utf8).c_str());
}

void UpdateApplicationWindow()
{
    HWND application = ApplicationWindow();
    const bool formShown = ShownOwnedForm(application) != nullptr;
    if (formShown != (IsWindowVisible(application) != 0)) {
        ShowWindow(application, formShown ? SW_SHOWNOACTIVATE : SW_HIDE);
    }
}

void MinimiseApplication()
{
    HWND application = ApplicationWindow();
    ShowOwnedPopups(application, FALSE);
    ShowWindow(application, SW_MINIMIZE);
}

void SetSessionEndHandler(std::function<void()> ended)
{
    sessionEnded = std::move(ended);
}
