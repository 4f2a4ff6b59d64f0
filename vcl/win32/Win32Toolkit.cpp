// The toolkit's services over the Win32 API, and the one toolkit object.
#include "vcl/win32/Win32Toolkit.h"

#include "vcl/win32/ApplicationWindow.h"
#include "vcl/win32/Clipboard.h"
#include "vcl/win32/MessageLoop.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/SystemInfo.h"
#include "vcl/win32/TextMetrics.h"
#include "vcl/win32/WideText.h"
#include "vcl/win32/WindowClasses.h"

namespace {

TWindowPeer* WindowPeerOf(HWND hwnd)
{
    return hwnd != nullptr && IsWindowVisible(hwnd) ? dynamic_cast<TWindowPeer*>(TPeerWindow::Of(hwnd)) : nullptr;
}

} // namespace

std::string TWin32Toolkit::ExecutablePath()
{
    return ExecutablePathOfProcess();
}

// There is no display to connect to: the window classes and the application
// window are what the first window needs.
void TWin32Toolkit::OpenDisplay()
{
    ApplicationWindow();
}

int TWin32Toolkit::ScreenPixelsPerInch()
{
    return SystemPixelsPerInch();
}

std::string TWin32Toolkit::LocaleTimeFormat()
{
    return UserTimeFormat();
}

// Every window's icon comes with its window class (WindowClasses.cpp); the title
// is the application window's, the program's entry on the taskbar.
void TWin32Toolkit::PrepareLoop(std::function<void()> terminationRequested, const std::string& applicationTitle,
                                const TIconPicture*)
{
    OpenDisplay();
    PrepareMessageLoop(std::move(terminationRequested), applicationTitle);
}

void TWin32Toolkit::WaitForMessage()
{
    ::WaitForMessage();
}

void TWin32Toolkit::WakeLoop()
{
    ::WakeLoop();
}

void TWin32Toolkit::Beep()
{
    MessageBeep(MB_OK);
}

// Windows has no PRIMARY selection.
void TWin32Toolkit::CopyToClipboard(TClipboardKind kind, const std::string& utf8)
{
    if (kind == TClipboardKind::Clipboard) {
        CopyTextToClipboard(ApplicationWindow(), utf8);
    }
}

void TWin32Toolkit::RequestClipboardText(TClipboardKind kind, TControlPeer& requestor,
                                         std::function<void(std::string_view)> deliver)
{
    if (kind == TClipboardKind::Clipboard) {
        ::RequestClipboardText(ApplicationWindow(), dynamic_cast<TPeerWindow&>(requestor), std::move(deliver));
    }
}

TRect TWin32Toolkit::WorkArea()
{
    return PrimaryWorkArea();
}

TSize TWin32Toolkit::TextExtent(const TPeerFont& font, const std::string& utf8, int wrapWidth)
{
    return MeasureText(font, utf8, wrapWidth);
}

int TWin32Toolkit::TextWidth(const TPeerFont& font, const std::string& utf8)
{
    return MeasureTextWidth(font, utf8);
}

// Modal for the window the user works in, or for all of the program's where
// none is active; MessageBoxW runs its own loop, through the same window procedures.
bool TWin32Toolkit::ShowSystemErrorBox(const std::string& captionUtf8, const std::string& textUtf8)
{
    OpenDisplay();
    TWindowPeer* active = ActiveWindow();
    HWND owner = active != nullptr ? dynamic_cast<TPeerWindow&>(*active).Handle() : nullptr;
    const UINT style = MB_OK | MB_ICONSTOP | (owner == nullptr ? MB_TASKMODAL : 0);
    return MessageBoxW(owner, WideText(textUtf8).c_str(), WideText(captionUtf8).c_str(), style) != 0;
}

// The active window, or, while another program's is, the form the user worked in last.
TWindowPeer* TWin32Toolkit::ActiveWindow()
{
    if (TWindowPeer* active = WindowPeerOf(GetActiveWindow())) {
        return active;
    }
    return WindowPeerOf(GetLastActivePopup(ApplicationWindow()));
}

TToolkit& Toolkit()
{
    static TWin32Toolkit toolkit;
    return toolkit;
}
