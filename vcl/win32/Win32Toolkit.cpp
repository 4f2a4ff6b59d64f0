// The toolkit interface over the Win32 API: the back end that the Windows
// program links.
#include "vcl/toolkit/Toolkit.h"

#include "vcl/win32/ApplicationWindow.h"
#include "vcl/win32/Clipboard.h"
#include "vcl/win32/MessageLoop.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/toolkit/BackEndPeers.h"
#include "vcl/win32/SystemInfo.h"
#include "vcl/win32/TextMetrics.h"
#include "vcl/win32/WideText.h"
#include "vcl/win32/WindowClasses.h"

namespace {

TWindowPeer* WindowPeerOf(HWND hwnd)
{
    return hwnd != nullptr && IsWindowVisible(hwnd) ? dynamic_cast<TWindowPeer*>(TPeerWindow::Of(hwnd)) : nullptr;
}

class TWin32Toolkit final : public TBackEndToolkit {
public:
    std::string ExecutablePath() override { return ExecutablePathOfProcess(); }

    // There is no display to connect to: the window classes and the application
    // window are what the first window needs.
    void OpenDisplay() override { ApplicationWindow(); }
    int ScreenPixelsPerInch() override { return SystemPixelsPerInch(); }
    std::string LocaleTimeFormat() override { return UserTimeFormat(); }

    // Every window's icon comes with its window class (WindowClasses.cpp).
    void PrepareLoop(std::function<void()> terminationRequested, const TIconPicture*) override
    {
        OpenDisplay();
        PrepareMessageLoop(std::move(terminationRequested));
    }
    void WaitForMessage() override { ::WaitForMessage(); }
    void Queue(std::function<void()> call) override { QueueCall(std::move(call)); }

    void Beep() override { MessageBeep(MB_OK); }
    bool ShowSystemErrorBox(const std::string& captionUtf8, const std::string& textUtf8) override;
    // Windows has no PRIMARY selection.
    void CopyToClipboard(TClipboardKind kind, const std::string& utf8) override
    {
        if (kind == TClipboardKind::Clipboard) {
            CopyTextToClipboard(ApplicationWindow(), utf8);
        }
    }
    void RequestClipboardText(TClipboardKind kind, TControlPeer& requestor,
                              std::function<void(std::string_view)> deliver) override
    {
        if (kind == TClipboardKind::Clipboard) {
            ::RequestClipboardText(ApplicationWindow(), dynamic_cast<TPeerWindow&>(requestor), std::move(deliver));
        }
    }

    TWindowPeer* ActiveWindow() override;
    TRect WorkArea() override { return PrimaryWorkArea(); }
    TSize TextExtent(const TPeerFont& font, const std::string& utf8, int wrapWidth) override
    {
        return MeasureText(font, utf8, wrapWidth);
    }
    int TextWidth(const TPeerFont& font, const std::string& utf8) override { return MeasureTextWidth(font, utf8); }
};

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

} // namespace

TToolkit& Toolkit()
{
    static TWin32Toolkit toolkit;
    return toolkit;
}
