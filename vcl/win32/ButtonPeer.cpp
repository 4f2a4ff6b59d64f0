// TButton over a push button. A click is the system's (BN_CLICKED); the keys
// are the control's (TButton::KeyDown), Enter included, which the dialog
// manager would otherwise turn into the form's IDOK.
#include "vcl/controls/Button.h"
#include "vcl/win32/PeerWindow.h"
#include "vcl/win32/Win32Toolkit.h"

namespace {

// "&" in a button's text would underline the next character.
std::string LiteralCaption(const std::string& utf8)
{
    std::string caption;
    for (const char c : utf8) {
        caption += c;
        if (c == '&') {
            caption += '&';
        }
    }
    return caption;
}

class TPushButton final : public TWin32Peer<TControlPeer> {
public:
    TPushButton(TButton& button, TControlPeer& parent) : TWin32Peer(button)
    {
        Subclass(CreateChildWindow(L"BUTTON", BS_PUSHBUTTON | WS_TABSTOP, 0, parent));
    }

    void SetText(const std::string& utf8) override { ShowText(LiteralCaption(utf8)); }

    void Notified(WORD code) override
    {
        if (code == BN_CLICKED && Control() != nullptr) {
            Control()->Click();
        }
    }

protected:
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_GETDLGCODE && wParam == VK_RETURN) {
            return DefaultHandling(message, wParam, lParam) | DLGC_WANTALLKEYS;
        }
        return TPeerWindow::Handle(message, wParam, lParam);
    }

    // The system's button clicks for Space on its own, with Shift too, where the
    // control's rule did not: it never sees that key.
    LRESULT UnusedKey(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        return wParam == VK_SPACE ? 0 : DefaultHandling(message, wParam, lParam);
    }
};

} // namespace

TPeerPtr<TControlPeer> TWin32Toolkit::CreateButtonPeer(TButton& button, TControlPeer& parent)
{
    return TPeerPtr<TControlPeer>(new TPushButton(button, parent));
}
