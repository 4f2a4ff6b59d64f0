// The recording back end of the unit tests.
#include "tests/vcl/fake/FakeToolkit.h"

#include "vcl/controls/Button.h"
#include "vcl/controls/Edit.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Image.h"
#include "vcl/controls/Label.h"
#include "vcl/controls/MaskEdit.h"
#include "vcl/controls/Memo.h"
#include "vcl/controls/Panel.h"
#include "vcl/controls/DispatchGuard.h"
#include "vcl/support/SysUtils.h"
#include "vcl/support/Utf8.h"

#ifdef _WIN32
#include "vcl/win32/SystemInfo.h"
#else
#include "vcl/support/ExecutablePath.h"
#endif

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// Records every call into State instead of drawing. The constructor registers this peer with its
// State, so PeerOf finds the state from the control.
template <class Interface>
class TFakePeer : public Interface {
public:
    explicit TFakePeer(TControl& control)
    {
        State.Control = &control;
        Fake().Register(this, &State);
    }

    // BoundsPushed keeps every push in order; State.Bounds holds only the latest.
    void SetBounds(const TRect& bounds) override
    {
        State.Bounds = bounds;
        Fake().BoundsPushed.emplace_back(State.Control, bounds);
    }
    void SetVisible(bool visible) override { State.Visible = visible; }
    void SetEnabled(bool enabled) override { State.Enabled = enabled; }
    void SetFont(const TPeerFont& font) override { State.Font = font; }
    void SetColor(TRgb color) override { State.Color = color; }
    void SetText(const std::string& utf8) override { State.Text = utf8; }
    // A request only: it is logged, and nothing in State changes.
    void SetFocus() override { Fake().FocusRequests.push_back(State.Control); }
    void Invalidate() override { ++State.Invalidations; }
    // Each call replaces the list, so Children is the latest arrangement.
    void ArrangeChildren(std::span<TControlPeer* const> children) override
    {
        State.Children.assign(children.begin(), children.end());
    }
    // State lives inside this object, so the fake must drop it before the delete, or its maps
    // would keep a pointer to freed memory.
    void Destroy() override
    {
        Fake().Forget(this);
        delete this;
    }

    FakePeerState State;
};

// Icon title, window class and icon are read once, at construction, from what PrepareLoop stored,
// so PrepareLoop must come before the window is made.
class TFakeWindow final : public TFakePeer<TWindowPeer> {
public:
    explicit TFakeWindow(TControl& control) : TFakePeer(control)
    {
        State.IconTitle = Fake().ApplicationTitle();
        State.WindowClass = Fake().ApplicationTitle();
        State.Icon = Fake().ApplicationIcon();
    }
    // Showing moves this window to the end of the shown list and hiding takes it out, so the
    // newest shown window is last.
    void SetVisible(bool visible) override
    {
        State.Visible = visible;
        Fake().WindowShown(this, visible);
    }
    // A window's text goes to Caption, apart from Text.
    void SetText(const std::string& caption) override { State.Caption = caption; }
    void SetModal(bool modal) override { State.Modal = modal; }
    void SetOwner(TWindowPeer& owner) override { State.Owner = &owner; }
    void Activate() override { ++State.Activations; }
    bool Shown() const override { return State.Visible; }
    // The fake treats its bounds as the client area's position on the screen.
    TPoint ClientOrigin() const override { return {State.Bounds.X, State.Bounds.Y}; }
    // With Left 3, Top 22, Right 3, Bottom 3 and bounds {100, 50, 182, 75}, the frame is 188 x
    // 100; its corner is (100, 50), or (97, 28) when PlacedByClientArea.
    TRect FrameBounds(const TRect& bounds) const override
    {
        const FakeFrame& frame = Fake().Frame;
        const TPoint corner = frame.PlacedByClientArea ? TPoint{bounds.X - frame.Left, bounds.Y - frame.Top}
                                                       : TPoint{bounds.X, bounds.Y};
        return {corner.X, corner.Y, frame.Left + bounds.W + frame.Right, frame.Top + bounds.H + frame.Bottom};
    }
    // The work area is whatever the test put in Screen.
    TRect WorkArea() const override { return Fake().Screen; }
};

class TFakePanel final : public TFakePeer<TPanelPeer> {
public:
    using TFakePeer::TFakePeer;
    void SetBevel(TPeerBevel bevel) override { State.Bevel = bevel; }
};

class TFakeLabel final : public TFakePeer<TLabelPeer> {
public:
    using TFakePeer::TFakePeer;
    void SetWordWrap(bool wordWrap) override { State.WordWrap = wordWrap; }
};

// One line of height PixelHeight + 2; each offset's X is the origin plus the width of the text
// before it. With a 12-pixel font, "ab" and offsets {0, 1, 2} give origin X + 0, 6 and 12.
TTextLayout FakeLayout(const TPeerFont& font, const std::string& utf8, const std::vector<std::size_t>& byteOffsets)
{
    TTextLayout layout{{}, FakeTextOrigin.Y, font.PixelHeight + 2};
    for (const std::size_t offset : byteOffsets) {
        layout.X.push_back(FakeTextOrigin.X + Fake().TextWidth(font, utf8.substr(0, offset)));
    }
    return layout;
}

class TFakeEdit final : public TFakePeer<TEditPeer> {
public:
    using TFakePeer::TFakePeer;
    void SetReadOnly(bool readOnly) override { State.ReadOnly = readOnly; }
    void Select(std::size_t anchor, std::size_t caret) override
    {
        State.Anchor = anchor;
        State.Caret = caret;
    }
    TTextLayout LayOut(const std::vector<std::size_t>& byteOffsets) const override
    {
        return FakeLayout(State.Font, State.Text, byteOffsets);
    }
};

class TFakeMaskEdit final : public TFakePeer<TMaskEditPeer> {
public:
    using TFakePeer::TFakePeer;
    void ShowView(const TMaskEditView& view) override { State.View = view; }
    int TextAreaWidth(const TPeerFont&) override
    {
        // With MaskEditMargins set, the text area is the width less the margins; unset, it is
        // unlimited. The font is not used.
        return Fake().MaskEditMargins ? State.Bounds.W - *Fake().MaskEditMargins : INT_MAX;
    }
    TTextLayout LayOut(const std::vector<std::size_t>& byteOffsets) const override
    {
        // The mask edit lays out the text of the view it was last shown, not State.Text.
        return FakeLayout(State.Font, State.View.Utf8, byteOffsets);
    }
};

class TFakeMemo final : public TFakePeer<TMemoPeer> {
public:
    using TFakePeer::TFakePeer;
    void SetWordWrap(bool wordWrap) override { State.WordWrap = wordWrap; }
    void SetScrollBars(bool scrollBars) override { State.ScrollBars = scrollBars; }
};

class TFakeControl final : public TFakePeer<TControlPeer> {
public:
    using TFakePeer::TFakePeer;
};

template <class Peer, class Control>
auto Make(Control& control)
{
    return TPeerPtr<Peer>(new Peer(control));
}

// Only the first byte is looked at: a byte below 0x80 is half the pixel height wide, with integer
// division (12 or 13 gives 6), and any other is the full height.
int CharacterWidth(const TPeerFont& font, std::string_view character)
{
    return static_cast<unsigned char>(character[0]) < 0x80 ? font.PixelHeight / 2 : font.PixelHeight;
}

} // namespace

// One toolkit for the whole test program; its state outlasts each test, which is why tests call
// Reset.
FakeToolkit& Fake()
{
    static FakeToolkit toolkit;
    return toolkit;
}

// The library under test reaches its back end here, so it talks to the fake.
TToolkit& Toolkit()
{
    return Fake();
}

// Searches every peer for the control's; nullptr when the control has none.
const FakePeerState* FakeToolkit::PeerOf(const TControl& control) const
{
    for (const auto& [peer, state] : peers_) {
        if (state->Control == &control) {
            return state;
        }
    }
    return nullptr;
}

TControlPeer* FakeToolkit::PeerPointerOf(const TControl& control) const
{
    for (const auto& [peer, state] : peers_) {
        if (state->Control == &control) {
            return peer;
        }
    }
    return nullptr;
}

// In the order the windows were last shown; at() would throw for a peer not registered, and Forget
// removes a peer from both lists together.
std::vector<const FakePeerState*> FakeToolkit::ShownWindows() const
{
    std::vector<const FakePeerState*> shown;
    for (TControlPeer* peer : shownWindows_) {
        shown.push_back(peers_.at(peer));
    }
    return shown;
}

void FakeToolkit::Post(std::function<void()> message)
{
    messages_.push_back(std::move(message));
}

// The callback is taken out and cleared before it runs, so a delivery that asks again keeps its
// new request; with nothing pending, nothing happens.
void FakeToolkit::AnswerClipboard(std::string_view utf8)
{
    auto deliver = std::move(clipboardRequest_);
    clipboardRequest_ = nullptr;
    if (deliver) {
        Guarded([&] { deliver(utf8); });
    }
}

// The return tells the caller whether the system showed a box; only then is one recorded.
bool FakeToolkit::ShowSystemErrorBox(const std::string& captionUtf8, const std::string& textUtf8)
{
    if (HasSystemErrorBox) {
        SystemErrorBoxes.emplace_back(captionUtf8, textUtf8);
    }
    return HasSystemErrorBox;
}

// Peers, the shown-window list, the title, the icon and the termination callback are left as they
// are; peers go away only through Destroy.
void FakeToolkit::Reset()
{
    PixelsPerInch = 96;
    Frame = {};
    TimeFormat = "%H:%M:%S";
    Screen = {0, 0, 1024, 768};
    DisplayFails = false;
    HasSystemErrorBox = false;
    MaskEditMargins.reset();
    Beeps = 0;
    FocusRequests.clear();
    BoundsPushed.clear();
    SystemErrorBoxes.clear();
    Clipboard.clear();
    PrimarySelection.clear();
    DisplayOpens = 0;
    messages_.clear();
    clipboardRequest_ = nullptr;
}

// As the back ends tell it, by their own means: the system's own path, in UTF-8.
std::string FakeToolkit::ExecutablePath()
{
    return ExecutablePathOfProcess();
}

// Every attempt is counted, a failing one included, before the throw.
void FakeToolkit::OpenDisplay()
{
    ++DisplayOpens;
    if (DisplayFails) {
        throw Exception("Cannot open the display: DISPLAY is not set");
    }
}

void FakeToolkit::PrepareLoop(std::function<void()> terminationRequested, const std::string& applicationTitle,
                              const TIconPicture* icon)
{
    // When the display fails, this throws before the title and icon are stored.
    OpenDisplay();   // as a real loop stands on the display
    terminationRequested_ = std::move(terminationRequested);
    applicationTitle_ = applicationTitle;
    applicationIcon_ = icon;
}

// Runs the oldest posted message. With none posted there is nothing that could ever arrive, so the
// process aborts with a note rather than hanging.
void FakeToolkit::WaitForMessage()
{
    if (messages_.empty()) {
        std::fputs("FakeToolkit: the program waits for a message that the test never posted\n", stderr);
        std::abort();
    }
    std::function<void()> message = std::move(messages_.front());
    messages_.pop_front();
    Guarded(message);
}

// Only one request is kept: a second replaces the first, and the callback waits until the test
// calls AnswerClipboard.
void FakeToolkit::RequestClipboardText(TClipboardKind kind, TControlPeer&,
                                       std::function<void(std::string_view)> deliver)
{
    requestedClipboard_ = kind;
    clipboardRequest_ = std::move(deliver);
}

// The newest shown window, or nullptr when none is shown.
TWindowPeer* FakeToolkit::ActiveWindow()
{
    return shownWindows_.empty() ? nullptr : dynamic_cast<TWindowPeer*>(shownWindows_.back());
}

// Wraps before a character that would pass wrapWidth, but never on an empty line, so a wider
// character stands alone. With 24 characters of 12 pixels wrapping at 200, the 17th would make
// 204, so 16 go on the first line: 192 x 28. Empty text gives 0 x 14 at 12 pixels; a wrapWidth of
// 0 or less never wraps.
TSize FakeToolkit::TextExtent(const TPeerFont& font, const std::string& utf8, int wrapWidth)
{
    const int lineHeight = font.PixelHeight + 2;
    TSize size{0, lineHeight};
    int lineWidth = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = Utf8LeadLength(utf8[i]);
        const int width = CharacterWidth(font, std::string_view(utf8).substr(i, length));
        if (wrapWidth > 0 && lineWidth > 0 && lineWidth + width > wrapWidth) {
            size.H += lineHeight;
            lineWidth = 0;
        }
        lineWidth += width;
        size.W = std::max(size.W, lineWidth);
        i += length;
    }
    return size;
}

int FakeToolkit::TextWidth(const TPeerFont& font, const std::string& utf8)
{
    return TextExtent(font, utf8, 0).W;
}

TPeerPtr<TWindowPeer> FakeToolkit::CreateFormPeer(TForm& form)
{
    return Make<TFakeWindow>(form);
}

TPeerPtr<TPanelPeer> FakeToolkit::CreatePanelPeer(TPanel& panel, TControlPeer&)
{
    return Make<TFakePanel>(panel);
}

TPeerPtr<TLabelPeer> FakeToolkit::CreateLabelPeer(TLabel& label, TControlPeer&)
{
    return Make<TFakeLabel>(label);
}

// Buttons and images get a plain recording peer; every Create ignores the parent peer, and the
// fake sees parents only through ArrangeChildren.
TPeerPtr<TControlPeer> FakeToolkit::CreateButtonPeer(TButton& button, TControlPeer&)
{
    return Make<TFakeControl>(button);
}

TPeerPtr<TEditPeer> FakeToolkit::CreateEditPeer(TEdit& edit, TControlPeer&)
{
    return Make<TFakeEdit>(edit);
}

TPeerPtr<TMaskEditPeer> FakeToolkit::CreateMaskEditPeer(TMaskEdit& maskEdit, TControlPeer&)
{
    return Make<TFakeMaskEdit>(maskEdit);
}

TPeerPtr<TMemoPeer> FakeToolkit::CreateMemoPeer(TMemo& memo, TControlPeer&)
{
    return Make<TFakeMemo>(memo);
}

TPeerPtr<TControlPeer> FakeToolkit::CreateImagePeer(TImage& image, TControlPeer&)
{
    return Make<TFakeControl>(image);
}

void FakeToolkit::Register(TControlPeer* peer, FakePeerState* state)
{
    // The state pointer points into the peer object itself.
    peers_[peer] = state;
}

void FakeToolkit::Forget(TControlPeer* peer)
{
    peers_.erase(peer);
    std::erase(shownWindows_, peer);
}

// Taking the window out first keeps it in the list at most once, so showing it again moves it to
// the end.
void FakeToolkit::WindowShown(TControlPeer* peer, bool shown)
{
    std::erase(shownWindows_, peer);
    if (shown) {
        shownWindows_.push_back(peer);
    }
}
