// Tests of the main window's layout on screens of other resolutions, and of its
// focus order changed at run time: forms of their own, built from Unit1.dfm as
// CreateForm builds one, beside the application's main form and owned by the test.
#include "shell/Unit1.h"

#include "tests/CaseName.h"
#include "tests/vcl/FakeChecks.h"
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/streaming/FormReader.h"
#include "vcl/controls/Screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Another TForm1 read from its resource at the screen's resolution of the
// moment, with its peers made, as CreateForm builds the main form. It has no
// owner: the application's components may not share the name Form1.
std::unique_ptr<TForm1> CreateMainWindow()
{
    auto form = std::make_unique<TForm1>(nullptr);
    ReadFormResource(*form, *form->FormClass(), Screen->PixelsPerInch());
    form->HandleNeeded();
    return form;
}

struct Scaled {
    Rect Bounds;
    int FontPixels;
};

struct ScaleCase {
    std::string name;
    int pixelsPerInch;
    Scaled window;   // its place is not scaled, its client area is
    Scaled panel, label, maskEdit, button, edit;
};

void PrintTo(const ScaleCase& c, std::ostream* out)
{
    *out << c.name;
}

class Scaling : public testing::TestWithParam<ScaleCase> {
protected:
    void SetUp() override { Fake().Reset(); }
    void TearDown() override { Fake().Reset(); }
};

// What the peers of the form and its visible controls were last told; the hidden memos have none.
void ExpectScaledPeers(const TForm1* form, const ScaleCase& c, const Rect& windowBounds)
{
    const std::pair<const char*, const TControl*> controls[] = {
        {"window", form},      {"Panel1", form->Panel1},   {"Label2", form->Label2},
        {"MaskEdit1", form->MaskEdit1}, {"Button1", form->Button1}, {"Edit1", form->Edit1},
    };
    const Scaled* expected[] = {&c.window, &c.panel, &c.label, &c.maskEdit, &c.button, &c.edit};
    for (std::size_t i = 0; i < std::size(controls); ++i) {
        SCOPED_TRACE(controls[i].first);
        const FakePeerState* peer = Fake().PeerOf(*controls[i].second);
        ASSERT_NE(peer, nullptr);
        EXPECT_EQ(Box(peer->Bounds), i == 0 ? windowBounds : expected[i]->Bounds);
        EXPECT_EQ(peer->Font.PixelHeight, expected[i]->FontPixels);
    }
    EXPECT_EQ(form->PixelsPerInch(), c.pixelsPerInch);
    EXPECT_EQ(Fake().PeerOf(*form->Memo1), nullptr);
    EXPECT_EQ(Fake().PeerOf(*form->Memo2), nullptr);
}

TEST_P(Scaling, PushesTheDesignScaledToTheScreenToThePeers)
{
    const ScaleCase& c = GetParam();
    Fake().PixelsPerInch = c.pixelsPerInch;
    const std::unique_ptr<TForm1> form = CreateMainWindow();
    ExpectScaledPeers(form.get(), c, c.window.Bounds);
}

// Made on a screen of 192 ppi and moved over to one of the case's resolution
// (down to 96: every length rounded twice), where the system places it anew.
TEST_P(Scaling, FollowsTheWindowToAScreenOfAnotherResolution)
{
    const ScaleCase& c = GetParam();
    Fake().PixelsPerInch = 192;
    const std::unique_ptr<TForm1> form = CreateMainWindow();
    form->ScreenPixelsPerInchChanged(c.pixelsPerInch, 40, 50);
    ExpectScaledPeers(form.get(), c, {40, 50, c.window.Bounds[2], c.window.Bounds[3]});
}

// Each length of the 96-ppi design times the screen's ppi / 96, halves rounded
// up (144 ppi: 301 -> 451.5 -> 452). The client area fits the scaled panel. The
// label is sized to its caption in the fake's metrics at its scaled font: 7 ASCII
// characters half the pixel height wide, 14 others the whole height, one line of
// the pixel height + 2.
INSTANTIATE_TEST_SUITE_P(
    Resolutions, Scaling,
    testing::Values(
        ScaleCase{"At96",
                  96,
                  {{318, 273, 301, 133}, 12},
                  {{0, 0, 301, 133}, 12},
                  {{13, 8, 7 * 8 + 14 * 16, 18}, 16},
                  {{4, 28, 289, 25}, 17},
                  {{60, 60, 177, 25}, 12},
                  {{12, 92, 277, 28}, 20}},
        ScaleCase{"At144",
                  144,
                  {{318, 273, 452, 200}, 18},
                  {{0, 0, 452, 200}, 18},
                  {{20, 12, 7 * 12 + 14 * 24, 26}, 24},
                  {{6, 42, 434, 38}, 26},
                  {{90, 90, 266, 38}, 18},
                  {{18, 138, 416, 42}, 30}},
        ScaleCase{"At192",
                  192,
                  {{318, 273, 602, 266}, 24},
                  {{0, 0, 602, 266}, 24},
                  {{26, 16, 7 * 16 + 14 * 32, 34}, 32},
                  {{8, 56, 578, 50}, 34},
                  {{120, 120, 354, 50}, 24},
                  {{24, 184, 554, 56}, 40}}),
    CaseName<ScaleCase>);

// MaskEdit1's font in a face wider than the form's: the fake's made-up font
// draws the filled mask 38 characters of half the pixel height wide, and a
// field whose edge and margins take MaskEditMargins leaves the rest to its text.
struct FieldFontCase {
    std::string name;
    int pixelsPerInch;
    std::optional<int> margins;   // none: any text fits, as in the form's own face
    int pixelHeight;
};

void PrintTo(const FieldFontCase& c, std::ostream* out)
{
    *out << c.name;
}

class FieldFont : public testing::TestWithParam<FieldFontCase> {
protected:
    void SetUp() override { Fake().Reset(); }
    void TearDown() override { Fake().Reset(); }
};

int MaskEditPixelHeight(const TForm1& form)
{
    return Fake().PeerOf(*form.MaskEdit1)->Font.PixelHeight;
}

TEST_P(FieldFont, IsTheLargestAtMostItsOwnAtWhichTheFilledMaskFits)
{
    const FieldFontCase& c = GetParam();
    Fake().PixelsPerInch = c.pixelsPerInch;
    Fake().MaskEditMargins = c.margins;
    const std::unique_ptr<TForm1> form = CreateMainWindow();
    EXPECT_EQ(MaskEditPixelHeight(*form), c.pixelHeight);
    EXPECT_EQ(form->MaskEdit1->Font().PixelHeight(), 17 * c.pixelsPerInch / 96);   // its own stays
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FieldFont,
    testing::Values(FieldFontCase{"OwnFace", 96, std::nullopt, 17},
                    // 285 pixels: 38 x 8 at 16 and 17 are too wide, 38 x 7 at 15 fits.
                    FieldFontCase{"WiderFace", 96, 4, 15},
                    // 574 pixels at 34: 38 x 16 at 32 is too wide, 38 x 15 at 31 fits.
                    FieldFontCase{"WiderFaceAt192", 192, 4, 31},
                    FieldFontCase{"NoRoom", 96, 289, 1}),
    CaseName<FieldFontCase>);

TEST(FieldFontFitted, AgainWhenTheFieldIsScaledOrWidened)
{
    Fake().Reset();
    Fake().MaskEditMargins = 4;
    const std::unique_ptr<TForm1> form = CreateMainWindow();
    form->ScreenPixelsPerInchChanged(192, 40, 50);
    EXPECT_EQ(MaskEditPixelHeight(*form), 31);
    form->MaskEdit1->SetWidth(1000);   // room for the filled mask at its own 34
    EXPECT_EQ(MaskEditPixelHeight(*form), 34);
    Fake().Reset();
}

TEST(MainWindowFocusOrder, FollowsTabOrdersChangedAtRunTime)
{
    Fake().Reset();
    const std::unique_ptr<TForm1> form = CreateMainWindow();
    form->Edit1->SetTabOrder(0);
    form->MaskEdit1->SetTabOrder(2);

    const std::vector<TControlPeer*> expected{
        Fake().PeerPointerOf(*form->Label2),
        Fake().PeerPointerOf(*form->Edit1),       // 0
        Fake().PeerPointerOf(*form->Button1),     // 1
        Fake().PeerPointerOf(*form->MaskEdit1),   // 2
    };
    EXPECT_EQ(Fake().PeerOf(*form->Panel1)->Children, expected);
}

} // namespace
