// The common half of every Win32 peer: the window it owns, the way that
// window's messages reach it, its font and colours, and its deletion, which
// waits until the peer is out of the messages it is handling.
#pragma once

#include "vcl/controls/Control.h"
#include "vcl/win32/SystemHeaders.h"

#include <span>
#include <string>
#include <string_view>

class TPeerWindow {
public:
    explicit TPeerWindow(TControl& control) : control_(&control) {}
    virtual ~TPeerWindow();
    TPeerWindow(const TPeerWindow&) = delete;
    TPeerWindow& operator=(const TPeerWindow&) = delete;

    // The control shown, null once it is gone, so that a late message reaches nobody.
    TControl* Control() const { return control_; }
    HWND Handle() const { return hwnd_; }
    // The brush of the window's colour, null before it has one.
    HBRUSH Brush() const { return brush_; }

    // The peer of a window of this back end's, or null for any other window.
    static TPeerWindow* Of(HWND hwnd);

    // What the parent passes on from its child: a notification (BN_CLICKED,
    // EN_CHANGE), and the brush and text colours to paint with (null: the system's).
    virtual void Notified(WORD) {}
    virtual HBRUSH PaintColors(HDC dc);

    // The window procedure of the window classes of this back end and of the
    // subclassed windows of system classes.
    static LRESULT CALLBACK WindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

protected:
    // Takes over a window just made, of a class of this back end's or of a system
    // class whose own procedure then gets what the peer does not handle.
    void Attach(HWND hwnd);
    void Subclass(HWND hwnd);
    // Puts a new window of the same system class in the subclassed one's place
    // (its order among its siblings, its font), for a style that the system
    // class reads only when its window is made.
    void ReplaceSubclassed(HWND replacement);

    // The peer's handling of its window's messages: keys go to the control
    // first, a child's notifications and colours to the child.
    virtual LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    // The window's own handling: its system class's, or the system default.
    LRESULT DefaultHandling(UINT message, WPARAM wParam, LPARAM lParam);
    // What happens to a key message or a character that neither the control nor
    // its form used: by default the window's own handling.
    virtual LRESULT UnusedKey(UINT message, WPARAM wParam, LPARAM lParam);
    virtual LRESULT UnusedCharacter(UINT message, WPARAM wParam, LPARAM lParam);

    // The peer interface's common work.
    void Place(const TRect& bounds);
    void ShowWindowAs(bool visible);
    void ShowFont(const TPeerFont& font);
    void ShowColor(TRgb color);
    void ShowText(const std::string& utf8);
    // Has the window painted anew where it shows; one not shown yet is painted
    // whole as it shows.
    void Repaint();
    void OrderChildren(std::span<TControlPeer* const> children);
    // Cuts the peer off from its control and deletes it: at once, or once it
    // is out of the messages it is handling.
    void DestroyPeer();

    HFONT Font() const { return font_; }
    COLORREF TextColor() const { return textColor_; }
    // The colours of a control that lets its parent show through: its own text
    // colour on the parent's background.
    HBRUSH ParentBackground(HDC dc) const;

private:
    // Counts a message in handling, however deep; the last one out deletes a peer
    // whose control has let go of it meanwhile.
    class THandlingScope {
    public:
        explicit THandlingScope(TPeerWindow& peer) : peer_(peer) { ++peer_.handling_; }
        ~THandlingScope();
        THandlingScope(const THandlingScope&) = delete;
        THandlingScope& operator=(const THandlingScope&) = delete;

    private:
        TPeerWindow& peer_;
    };

    LRESULT Receive(UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT HandleKey(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleCharacter(UINT message, WPARAM wParam, LPARAM lParam);
    bool SendKeyDown(WPARAM virtualKey);
    LRESULT PassToChild(UINT message, WPARAM wParam, LPARAM lParam);
    void DeliverCharacters(UINT message, std::wstring_view units, LPARAM lParam);
    void Detach();

    TControl* control_;
    HWND hwnd_ = nullptr;
    WNDPROC systemProc_ = nullptr;
    int handling_ = 0;
    bool destroyPending_ = false;
    bool keyUsed_ = false;           // the characters of a used key are not typed
    wchar_t highSurrogate_ = 0;      // the first half of a character beyond U+FFFF
    HFONT font_ = nullptr;
    COLORREF textColor_ = 0;
    HBRUSH brush_ = nullptr;
    COLORREF backColor_ = 0;
};

// The peer interface over TPeerWindow; a peer overrides what its window does otherwise.
template <class Interface>
class TWin32Peer : public Interface, public TPeerWindow {
public:
    using TPeerWindow::TPeerWindow;

    void SetBounds(const TRect& bounds) override { Place(bounds); }
    void SetVisible(bool visible) override { ShowWindowAs(visible); }
    void SetEnabled(bool enabled) override { EnableWindow(Handle(), enabled); }
    void SetFont(const TPeerFont& font) override { ShowFont(font); }
    void SetColor(TRgb color) override { ShowColor(color); }
    void SetText(const std::string& utf8) override { ShowText(utf8); }
    void SetFocus() override { ::SetFocus(Handle()); }
    void Invalidate() override { InvalidateRect(Handle(), nullptr, TRUE); }
    void ArrangeChildren(std::span<TControlPeer* const> children) override { OrderChildren(children); }
    void Destroy() override { DestroyPeer(); }
};

// The window of the parent peer, which a child's window is made in.
HWND ParentWindow(TControlPeer& parent);
// A child window of a system class (BUTTON, EDIT, STATIC), hidden, with an
// identifier of its own that never collides with IDOK or IDCANCEL.
HWND CreateChildWindow(const wchar_t* className, DWORD style, DWORD exStyle, TControlPeer& parent);
