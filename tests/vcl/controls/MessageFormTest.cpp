// Tests of the program's message box over the recording back end, with no X
// server: its layout from the fake's metrics at two resolutions, its keys, and
// the error box that the guard shows for a handler that fails.
#include "vcl/controls/MessageForm.h"

#include "tests/CaseName.h"
#include "tests/vcl/FakeChecks.h"
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/controls/Application.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Image.h"
#include "vcl/controls/Label.h"
#include "winapi/CodePage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string Missing = "どこか一文字不足";

struct LayoutCase {
    std::string name;
    TRect workArea;
    int pixelsPerInch;
    std::string text;   // UTF-8
    TMessageBoxIcon icon;
    int fontPixels;
    Rect window, stopSign, label, button;
};

void PrintTo(const LayoutCase& c, std::ostream* out)
{
    *out << c.name;
}

class MessageFormLayout : public testing::TestWithParam<LayoutCase> {
protected:
    // The toolkit knows the application's title, as the application tells it
    // before its first box.
    void SetUp() override
    {
        Fake().Reset();
        Fake().PrepareLoop([] {}, "Hex2ascii", nullptr);
        ASSERT_TRUE(Fake().ShownWindows().empty()) << "the box would take another window's work area";
    }
    void TearDown() override { Fake().Reset(); }
};

TEST_P(MessageFormLayout, PlacesItsControlsAndCentresItselfInTheWorkArea)
{
    const LayoutCase& c = GetParam();
    Fake().Screen = c.workArea;
    Fake().PixelsPerInch = c.pixelsPerInch;
    TMessageForm box("Hex2ascii", winapi::Utf8ToCp932(c.text), c.icon);
    box.HandleNeeded();

    const FakePeerState* window = Fake().PeerOf(box);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(Box(window->Bounds), c.window);
    EXPECT_EQ(window->Caption, "Hex2ascii");
    EXPECT_EQ(window->IconTitle, "Hex2ascii");

    const TLabel* label = OnlyChild<TLabel>(box);
    ASSERT_NE(label, nullptr);
    const FakePeerState* text = Fake().PeerOf(*label);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(Box(text->Bounds), c.label);
    EXPECT_EQ(text->Text, c.text);
    EXPECT_TRUE(text->WordWrap);
    EXPECT_EQ(text->Font.PixelHeight, c.fontPixels);

    const TButton* ok = OnlyChild<TButton>(box);
    ASSERT_NE(ok, nullptr);
    ASSERT_NE(Fake().PeerOf(*ok), nullptr);
    EXPECT_EQ(Box(Fake().PeerOf(*ok)->Bounds), c.button);
    EXPECT_EQ(Fake().PeerOf(*ok)->Text, "OK");

    const TImage* stopSign = OnlyChild<TImage>(box);
    if (c.icon == TMessageBoxIcon::Stop) {
        ASSERT_NE(stopSign, nullptr);
        ASSERT_NE(Fake().PeerOf(*stopSign), nullptr);
        EXPECT_EQ(Box(Fake().PeerOf(*stopSign)->Bounds), c.stopSign);
    } else {
        EXPECT_EQ(stopSign, nullptr);
    }
}

// In the fake's metrics a character that is not ASCII is the pixel height wide,
// an ASCII one half of it, and a line is the pixel height + 2 high; the message
// font is 12 pixels at 96 ppi. Margins 12, the stop sign 32, the button 75 x 25
// and 128 beside the caption in the title bar, all at 96 ppi; the text wraps at
// half the work area's width. The caption "Hex2ascii" is 9 ASCII characters.
const TRect wide{100, 40, 1280, 720};
const TRect narrow{100, 40, 400, 300};

INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageFormLayout,
    testing::Values(
        // Text 8 x 12 by 14; as wide as the caption needs: 9 x 6 + 128.
        LayoutCase{"TextAt96", wide, 96, Missing, TMessageBoxIcon::None, 12,
                   {100 + (1280 - 182) / 2, 40 + (720 - 75) / 2, 182, 75}, {}, {12, 12, 96, 14}, {53, 38, 75, 25}},
        // The text beside the stop sign, centred on its height.
        LayoutCase{"TextWithTheStopSignAt96", wide, 96, Missing, TMessageBoxIcon::Stop, 12,
                   {100 + (1280 - 182) / 2, 40 + (720 - 93) / 2, 182, 93}, {12, 12, 32, 32},
                   {12 + 32 + 12, 12 + (32 - 14) / 2, 96, 14}, {53, 56, 75, 25}},
        // Everything twice as large: text 8 x 24 by 26, caption 9 x 12 + 256.
        LayoutCase{"TextAt192", wide, 192, Missing, TMessageBoxIcon::None, 24,
                   {100 + (1280 - 364) / 2, 40 + (720 - 148) / 2, 364, 148}, {}, {24, 24, 192, 26},
                   {107, 74, 150, 50}},
        LayoutCase{"TextWithTheStopSignAt192", wide, 192, Missing, TMessageBoxIcon::Stop, 24,
                   {100 + (1280 - 364) / 2, 40 + (720 - 186) / 2, 364, 186}, {24, 24, 64, 64},
                   {24 + 64 + 24, 24 + (64 - 26) / 2, 192, 26}, {107, 112, 150, 50}},
        // 24 characters wrap at 200 pixels: 16 on the first line, 8 on the second.
        LayoutCase{"LongTextWrapsAtHalfTheWorkArea", narrow, 96, Missing + Missing + Missing,
                   TMessageBoxIcon::None, 12, {100 + (400 - 216) / 2, 40 + (300 - 89) / 2, 216, 89}, {},
                   {12, 12, 192, 28}, {70, 52, 75, 25}}),
    CaseName<LayoutCase>);

// As it shows, the box puts its frame, not only its client area, in the middle
// of the work area, however the toolkit places a window by its bounds. The
// text at 96 ppi gives a client area of 182 x 75 (above); with the frame of a
// Windows dialog, 188 x 100.
struct FrameCase {
    std::string name;
    FakeFrame frame;
    TRect expected;   // the window's bounds as its peer gets them
};

void PrintTo(const FrameCase& c, std::ostream* out)
{
    *out << c.name;
}

class MessageFormFrame : public testing::TestWithParam<FrameCase> {
protected:
    void SetUp() override { Fake().Reset(); }
    void TearDown() override { Fake().Reset(); }
};

TEST_P(MessageFormFrame, CentresItsFrameInTheWorkArea)
{
    const FrameCase& c = GetParam();
    Fake().Screen = wide;
    Fake().Frame = c.frame;
    TMessageForm box("Hex2ascii", winapi::Utf8ToCp932(Missing), TMessageBoxIcon::None);
    box.Show();
    ASSERT_NE(Fake().PeerOf(box), nullptr);
    EXPECT_EQ(Box(Fake().PeerOf(box)->Bounds), Box(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MessageFormFrame,
    testing::Values(FrameCase{"PlacedByTheFramesCorner", {3, 22, 3, 3, false},
                              {100 + (1280 - 188) / 2, 40 + (720 - 100) / 2, 182, 75}},
                    FrameCase{"PlacedByTheClientArea", {3, 22, 3, 3, true},
                              {100 + (1280 - 188) / 2 + 3, 40 + (720 - 100) / 2 + 22, 182, 75}},
                    FrameCase{"NoFrame", {}, {100 + (1280 - 182) / 2, 40 + (720 - 75) / 2, 182, 75}}),
    CaseName<FrameCase>);

struct KeyCase {
    std::string name;
    TKeyCode key;
    TShiftState shift;
    bool used;
    bool closes;
    std::string clipboard;
};

void PrintTo(const KeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class MessageFormKeys : public testing::TestWithParam<KeyCase> {
protected:
    void SetUp() override { Fake().Reset(); }
    void TearDown() override { Fake().Reset(); }
};

TEST_P(MessageFormKeys, CloseOrCopyTheText)
{
    const KeyCase& c = GetParam();
    TMessageForm box("Hex2ascii", winapi::Utf8ToCp932(Missing), TMessageBoxIcon::None);
    box.Show();
    ASSERT_TRUE(Fake().PeerOf(box)->Visible);

    EXPECT_EQ(box.DialogKey(c.key, c.shift), c.used);

    EXPECT_EQ(Fake().PeerOf(box)->Visible, !c.closes);
    EXPECT_EQ(Fake().Clipboard, c.clipboard);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MessageFormKeys,
    testing::Values(KeyCase{"EnterClicksOK", VK_RETURN, 0, true, true, ""},
                    KeyCase{"EscapeClicksOK", VK_ESCAPE, 0, true, true, ""},
                    KeyCase{"CtrlCCopiesTheText", 'C', ssCtrl, true, false, Missing},
                    KeyCase{"CWithoutCtrlIsNotForTheBox", 'C', 0, false, false, ""},
                    KeyCase{"CtrlXIsNotForTheBox", 'X', ssCtrl, false, false, ""}),
    CaseName<KeyCase>);

TEST(MessageFormButton, IsOKForBothEnterAndEscape)
{
    Fake().Reset();
    TMessageForm box("Hex2ascii", "text", TMessageBoxIcon::Stop);
    const TButton* ok = OnlyChild<TButton>(box);
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->Caption(), "OK");
    EXPECT_TRUE(ok->Default());
    EXPECT_TRUE(ok->Cancel());
}

// What a posted message found shown while the program waited in the error box's loop.
struct BoxSeen {
    int windows = 0;
    bool modal = false;
    TControlPeer* owner = nullptr;
    std::string caption;
    std::string text;
    bool stopSign = false;   // a TImage whose peer the box's peer holds
};

// Records the newest shown window, then clicks its OK button.
void SeeAndClickOK(BoxSeen& seen)
{
    const std::vector<const FakePeerState*> shown = Fake().ShownWindows();
    ASSERT_FALSE(shown.empty());
    const FakePeerState& window = *shown.back();
    auto* box = dynamic_cast<TForm*>(window.Control);
    ASSERT_NE(box, nullptr);
    seen.windows = static_cast<int>(shown.size());
    seen.modal = window.Modal;
    seen.owner = window.Owner;
    seen.caption = window.Caption;
    seen.text = TextOfOnly<TLabel>(*box);
    if (const TImage* image = OnlyChild<TImage>(*box)) {
        const TControlPeer* peer = Fake().PeerPointerOf(*image);
        seen.stopSign = peer != nullptr && std::ranges::find(window.Children, peer) != window.Children.end();
    }
    TButton* ok = OnlyChild<TButton>(*box);
    ASSERT_NE(ok, nullptr);
    ok->Click();
}

// A shown window with one button, whose click handler fails the first time only.
class ClickGuard : public testing::Test {
protected:
    void SetUp() override
    {
        Fake().Reset();
        form_ = std::make_unique<TForm>(nullptr);
        button_ = new TButton(form_.get());
        button_->SetParent(form_.get());
        form_->Show();
    }
    void TearDown() override
    {
        form_.reset();
        Fake().Reset();
    }

    void FailFirstClickWith(void (*fail)())
    {
        button_->OnClick = [this, fail](TObject*) {
            if (++clicks_ == 1) {
                fail();
            }
        };
    }

    const FakePeerState& Window() const { return *Fake().PeerOf(*form_); }

    std::unique_ptr<TForm> form_;
    TButton* button_ = nullptr;
    int clicks_ = 0;
};

struct FailureCase {
    std::string name;
    void (*fail)();
    std::string shown;   // the error box's text, UTF-8
};

void PrintTo(const FailureCase& c, std::ostream* out)
{
    *out << c.name;
}

class FailingClick : public ClickGuard, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailingClick, ShowsTheErrorBoxAndTheNextClickWorks)
{
    FailFirstClickWith(GetParam().fail);
    const int activations = Window().Activations;
    BoxSeen seen;
    Fake().Post([&] { SeeAndClickOK(seen); });

    EXPECT_NO_THROW(button_->Click());

    EXPECT_EQ(Fake().PendingMessages(), 0) << "no error box waited";
    EXPECT_EQ(seen.windows, 2);
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(seen.owner, Fake().PeerPointerOf(*form_));
    EXPECT_EQ(seen.caption, Application->DisplayTitle());
    EXPECT_EQ(seen.text, GetParam().shown);
    EXPECT_TRUE(seen.stopSign);
    ASSERT_EQ(Fake().ShownWindows().size(), 1u) << "the error box is still shown";
    EXPECT_EQ(Window().Activations, activations + 1);

    button_->Click();
    EXPECT_EQ(clicks_, 2);
    EXPECT_EQ(Fake().ShownWindows().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, FailingClick,
    testing::Values(
        FailureCase{"Exception", [] { throw Exception(winapi::Utf8ToCp932("変換に失敗しました")); },
                    "変換に失敗しました"},
        FailureCase{"OutOfMemory", [] { throw std::bad_alloc(); }, "メモリが不足しています"},
        FailureCase{"StandardException", [] { throw std::runtime_error("iconv failed"); }, "iconv failed"},
        FailureCase{"NotAnException", [] { throw 42; }, ""}),
    CaseName<FailureCase>);

TEST_F(ClickGuard, ShowsTheSystemsErrorBoxWhereTheSystemHasOne)
{
    Fake().HasSystemErrorBox = true;
    FailFirstClickWith([] { throw Exception(winapi::Utf8ToCp932("変換に失敗しました")); });

    EXPECT_NO_THROW(button_->Click());

    using Box = std::pair<std::string, std::string>;
    EXPECT_EQ(Fake().SystemErrorBoxes, (std::vector<Box>{{Application->DisplayTitle(), "変換に失敗しました"}}));
    EXPECT_EQ(Fake().ShownWindows().size(), 1u) << "the class library's box came as well";
}

TEST_F(ClickGuard, ShowsNothingForAnAbort)
{
    FailFirstClickWith([] { throw EAbort(winapi::Utf8ToCp932("見せない")); });
    const int activations = Window().Activations;
    BoxSeen seen;
    Fake().Post([&] { SeeAndClickOK(seen); });   // for a box that must not come

    EXPECT_NO_THROW(button_->Click());

    EXPECT_EQ(Fake().PendingMessages(), 1) << "a box waited for the user";
    EXPECT_EQ(seen.windows, 0);
    EXPECT_EQ(Fake().ShownWindows().size(), 1u);
    EXPECT_EQ(Window().Activations, activations);
    button_->Click();
    EXPECT_EQ(clicks_, 2);
}

} // namespace
