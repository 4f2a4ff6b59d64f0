// A back end for unit tests: it records what the controls ask of their peers
// and of the toolkit, and lets a test send events (through the controls' own
// entry points, as a real back end does) and script the message loop.
#pragma once

#include "vcl/toolkit/Toolkit.h"

#include <cstddef>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TControl;

// What a fake peer was last told; one per peer, whatever its kind.
struct FakePeerState {
    TControl* Control = nullptr;
    TRect Bounds;
    bool Visible = false;
    bool Enabled = true;
    TPeerFont Font;
    TRgb Color{0, 0, 0};
    std::string Text;
    std::vector<TControlPeer*> Children;   // in the order last arranged
    int Invalidations = 0;
    // Windows: the caption, and the application's title and icon as the window was made.
    std::string Caption;
    std::string IconTitle;
    std::string WindowClass;
    const TIconPicture* Icon = nullptr;
    bool Modal = false;
    TControlPeer* Owner = nullptr;
    int Activations = 0;
    // Other kinds.
    bool WordWrap = false;
    bool ReadOnly = false;
    bool ScrollBars = false;
    std::optional<TPeerBevel> Bevel;
    TMaskEditView View;
    // An edit's selection, as byte offsets into its text.
    std::size_t Anchor = 0;
    std::size_t Caret = 0;
};

// Where a fake text field draws its text, from its top left corner: in the
// made-up font (below), one line of the pixel height plus 2.
inline constexpr TPoint FakeTextOrigin{2, 1};

// The frame round a fake window's client area, and where the fake places it:
// by the frame's top left corner, as Windows does, or by the client area's, as
// an X window manager honouring static gravity does.
struct FakeFrame {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
    bool PlacedByClientArea = false;
};

class FakeToolkit final : public TToolkit {
public:
    // Settings a test may change.
    int PixelsPerInch = 96;
    FakeFrame Frame;
    std::string TimeFormat = "%H:%M:%S";
    TRect Screen{0, 0, 1024, 768};
    bool DisplayFails = false;
    // Whether the system has an error box of its own, as Windows has.
    bool HasSystemErrorBox = false;
    // What a masked field's edge and margins take of its width, if its text's
    // room is bounded; unset, any text fits, as the form's cells do in the
    // form's own font.
    std::optional<int> MaskEditMargins;

    // What was asked.
    int Beeps = 0;
    // Each control whose peer was asked for the keyboard focus, in order.
    std::vector<const TControl*> FocusRequests;
    // Every SetBounds told to a peer, in order: the peer's control and the bounds.
    std::vector<std::pair<const TControl*, TRect>> BoundsPushed;
    std::string Clipboard;
    std::string PrimarySelection;
    int DisplayOpens = 0;
    // Caption and text of each system error box shown.
    std::vector<std::pair<std::string, std::string>> SystemErrorBoxes;

    // The state of the peer that shows control, or null while it has none.
    const FakePeerState* PeerOf(const TControl& control) const;
    // The peer itself, for comparing with FakePeerState::Children and Owner.
    TControlPeer* PeerPointerOf(const TControl& control) const;
    // Every window peer shown and not hidden since, the newest last.
    std::vector<const FakePeerState*> ShownWindows() const;

    // The message loop: each WaitForMessage() runs the next queued message under
    // the dispatch guard; waiting with none queued ends the test process, since
    // the program would wait for ever.
    void Post(std::function<void()> message);
    int PendingMessages() const { return static_cast<int>(messages_.size()); }
    // The pending clipboard request, which it asked of, answered with text (none:
    // no text to give).
    bool ClipboardRequested() const { return clipboardRequest_ != nullptr; }
    TClipboardKind RequestedClipboard() const { return requestedClipboard_; }
    void AnswerClipboard(std::string_view utf8);
    // Forgets every setting and record (the peers stay: their controls own them).
    void Reset();

    std::string ExecutablePath() override;
    void OpenDisplay() override;
    int ScreenPixelsPerInch() override { return PixelsPerInch; }
    std::string LocaleTimeFormat() override { return TimeFormat; }
    void PrepareLoop(std::function<void()> terminationRequested, const std::string& applicationTitle,
                     const TIconPicture* icon) override;
    void WaitForMessage() override;
    void Beep() override { ++Beeps; }
    bool ShowSystemErrorBox(const std::string& captionUtf8, const std::string& textUtf8) override;
    void CopyToClipboard(TClipboardKind kind, const std::string& utf8) override
    {
        (kind == TClipboardKind::Clipboard ? Clipboard : PrimarySelection) = utf8;
    }
    void RequestClipboardText(TClipboardKind kind, TControlPeer& requestor,
                              std::function<void(std::string_view)> deliver) override;
    TWindowPeer* ActiveWindow() override;
    TRect WorkArea() override { return Screen; }
    // Metrics of a made-up font: an ASCII character is half the pixel height
    // wide, any other one the whole height; a line is the pixel height plus 2
    // high; wrapping breaks between characters.
    TSize TextExtent(const TPeerFont& font, const std::string& utf8, int wrapWidth) override;
    int TextWidth(const TPeerFont& font, const std::string& utf8) override;

    TPeerPtr<TWindowPeer> CreateFormPeer(TForm& form) override;
    TPeerPtr<TPanelPeer> CreatePanelPeer(TPanel& panel, TControlPeer& parent) override;
    TPeerPtr<TLabelPeer> CreateLabelPeer(TLabel& label, TControlPeer& parent) override;
    TPeerPtr<TControlPeer> CreateButtonPeer(TButton& button, TControlPeer& parent) override;
    TPeerPtr<TEditPeer> CreateEditPeer(TEdit& edit, TControlPeer& parent) override;
    TPeerPtr<TMaskEditPeer> CreateMaskEditPeer(TMaskEdit& maskEdit, TControlPeer& parent) override;
    TPeerPtr<TMemoPeer> CreateMemoPeer(TMemo& memo, TControlPeer& parent) override;
    TPeerPtr<TControlPeer> CreateImagePeer(TImage& image, TControlPeer& parent) override;

    // The peers' side: registration and the order windows were shown in.
    void Register(TControlPeer* peer, FakePeerState* state);
    void Forget(TControlPeer* peer);
    void WindowShown(TControlPeer* peer, bool shown);
    // What PrepareLoop was told last, which every window made from then on takes.
    const std::string& ApplicationTitle() const { return applicationTitle_; }
    const TIconPicture* ApplicationIcon() const { return applicationIcon_; }

private:
    // A wake-up is a message of its own, which runs every call queued by then.
    void WakeLoop() override
    {
        Post([this] { RunQueuedCalls(); });
    }

    std::map<TControlPeer*, FakePeerState*> peers_;
    std::vector<TControlPeer*> shownWindows_;
    std::deque<std::function<void()>> messages_;
    std::function<void(std::string_view)> clipboardRequest_;
    TClipboardKind requestedClipboard_ = TClipboardKind::Clipboard;
    std::function<void()> terminationRequested_;
    std::string applicationTitle_;
    const TIconPicture* applicationIcon_ = nullptr;
};

// The one instance, which Toolkit() returns in the unit tests.
FakeToolkit& Fake();
