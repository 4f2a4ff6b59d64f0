// The toolkit interface: the platform and toolkit services the class library
// stands on, and the making of each control's peer. Each back end's toolkit
// class implements it (vcl/fltk/ on X11, vcl/win32/ on Windows, a fake one in
// the unit tests); the one choice, at link time, is whose Toolkit() is linked.
#pragma once

#include "vcl/toolkit/ControlPeers.h"

#include <deque>
#include <functional>
#include <string>
#include <string_view>

class TButton;
class TEdit;
class TForm;
class TImage;
class TLabel;
class TMaskEdit;
class TMemo;
class TPanel;
struct TIconPicture;

// Where a copy goes and a paste comes from: the clipboard of Ctrl+C and Ctrl+V,
// or the selection that X11 offers as soon as text is selected and pastes with
// the middle button (PRIMARY). Where the system has no such selection, a copy
// to it goes nowhere and a request for it delivers nothing.
enum class TClipboardKind { Clipboard, PrimarySelection };

class TToolkit {
public:
    TToolkit() = default;
    TToolkit(const TToolkit&) = delete;
    TToolkit& operator=(const TToolkit&) = delete;

    // The running executable's path, or nothing where the system does not tell.
    virtual std::string ExecutablePath() = 0;
    // Connects to the screen once; throws Exception naming why it cannot.
    virtual void OpenDisplay() = 0;
    // The screen's resolution; opens the display.
    virtual int ScreenPixelsPerInch() = 0;
    // The user's time format, in the notation of TimeSeparatorOf.
    virtual std::string LocaleTimeFormat() = 0;

    // Installs, once, what the message loop needs: every toolkit event runs under
    // the dispatch guard, and the session's end and termination requests call
    // terminationRequested from the loop. And what the program is known by, for
    // every window the back end makes from then on: the application's title (in
    // UTF-8; the taskbar entry or icon title and the window class) and its icon, if any.
    virtual void PrepareLoop(std::function<void()> terminationRequested, const std::string& applicationTitle,
                             const TIconPicture* icon) = 0;
    // Waits for the next message and handles it under the dispatch guard.
    virtual void WaitForMessage() = 0;
    // Runs call from the message loop, under the dispatch guard, once what is
    // being handled now is done; in the order queued; never inside the caller.
    void Queue(std::function<void()> call);
    // The back end's side: its loop, woken by WakeLoop, runs every call queued by then.
    void RunQueuedCalls();

    virtual void Beep() = 0;
    // The system's own error box (the stop icon, one OK button), modal for the
    // program's windows; returns once it is closed. False, showing nothing,
    // where the system has none: the application then shows its own.
    virtual bool ShowSystemErrorBox(const std::string& captionUtf8, const std::string& textUtf8) = 0;
    virtual void CopyToClipboard(TClipboardKind kind, const std::string& utf8) = 0;
    // Asks for the clipboard's text and hands it to deliver from the loop, under the
    // guard; never once requestor is gone or a newer request replaced this one.
    virtual void RequestClipboardText(TClipboardKind kind, TControlPeer& requestor,
                                      std::function<void(std::string_view utf8)> deliver) = 0;

    // The window the user works in now, if it is one of the program's.
    virtual TWindowPeer* ActiveWindow() = 0;
    // The work area of the main screen.
    virtual TRect WorkArea() = 0;
    // The size of a text drawn in font: one line, or wrapped at wrapWidth (> 0);
    // at least one line high.
    virtual TSize TextExtent(const TPeerFont& font, const std::string& utf8, int wrapWidth) = 0;
    // The width of one line of text, as a title bar needs it.
    virtual int TextWidth(const TPeerFont& font, const std::string& utf8) = 0;

    // The peers, made hidden; a child's joins its parent's.
    virtual TPeerPtr<TWindowPeer> CreateFormPeer(TForm& form) = 0;
    virtual TPeerPtr<TPanelPeer> CreatePanelPeer(TPanel& panel, TControlPeer& parent) = 0;
    virtual TPeerPtr<TLabelPeer> CreateLabelPeer(TLabel& label, TControlPeer& parent) = 0;
    virtual TPeerPtr<TControlPeer> CreateButtonPeer(TButton& button, TControlPeer& parent) = 0;
    virtual TPeerPtr<TEditPeer> CreateEditPeer(TEdit& edit, TControlPeer& parent) = 0;
    virtual TPeerPtr<TMaskEditPeer> CreateMaskEditPeer(TMaskEdit& maskEdit, TControlPeer& parent) = 0;
    virtual TPeerPtr<TMemoPeer> CreateMemoPeer(TMemo& memo, TControlPeer& parent) = 0;
    // The system's stop sign, as the error box shows it.
    virtual TPeerPtr<TControlPeer> CreateImagePeer(TImage& image, TControlPeer& parent) = 0;

protected:
    ~TToolkit() = default;

    // Has the loop call RunQueuedCalls once what it handles now is done; asked
    // once for each call queued, as a wake-up may be lost (a modal loop of the
    // system's drops the messages it does not know).
    virtual void WakeLoop() = 0;

private:
    std::deque<std::function<void()>> queuedCalls_;
};

// The toolkit object of the back end linked into the program: defined by each
// back end, and by nothing else.
TToolkit& Toolkit();
