// Tests of the message box's layout from measured sizes: margins round the icon
// and the text, the button centred at the bottom, the box centred on the work area
// and never larger than it, at 96 and at 192 pixels per inch.
#include "vcl/controls/MessageBoxLayout.h"

#include "tests/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

int At96Dpi(int designPixels)
{
    return designPixels;
}

int At192Dpi(int designPixels)
{
    return designPixels * 2;
}

struct LayoutCase {
    std::string name;
    TMessageBoxSizes sizes;
    bool withIcon;
    TRect workArea;
    TScaleToScreen scale;
    TBoxLayout expected;
};

std::ostream& operator<<(std::ostream& os, const TRect& r)
{
    return os << "{" << r.X << ", " << r.Y << ", " << r.W << ", " << r.H << "}";
}

void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << "text " << c.sizes.TextWidth << "x" << c.sizes.TextHeight << ", caption " << c.sizes.CaptionWidth
        << (c.withIcon ? ", stop icon" : "") << ", work area " << c.workArea;
}

void ExpectRect(const TRect& actual, const TRect& expected, const char* what)
{
    EXPECT_EQ(actual.X, expected.X) << what;
    EXPECT_EQ(actual.Y, expected.Y) << what;
    EXPECT_EQ(actual.W, expected.W) << what;
    EXPECT_EQ(actual.H, expected.H) << what;
}

class LayOutMessageBoxTest : public testing::TestWithParam<LayoutCase> {};

TEST_P(LayOutMessageBoxTest, PlacesIconTextAndButtonAndCentresTheBox)
{
    const LayoutCase& c = GetParam();
    const TBoxLayout layout = LayOutMessageBox(c.sizes, c.withIcon, c.workArea, c.scale);
    ExpectRect(layout.Window, c.expected.Window, "window");
    ExpectRect(layout.Icon, c.expected.Icon, "icon");
    ExpectRect(layout.Text, c.expected.Text, "text");
    ExpectRect(layout.Button, c.expected.Button, "button");
}

// At 96 dpi: margin 12, icon 32, button 75 x 25, 128 beside the caption. A work
// area that starts below a panel, at (10, 20), 1000 x 700.
constexpr TRect Desktop96{10, 20, 1000, 700};
// At 192 dpi every design length doubles: margin 24, icon 64, button 150 x 50, 256.
constexpr TRect Desktop192{20, 40, 2000, 1400};

INSTANTIATE_TEST_SUITE_P(Boxes, LayOutMessageBoxTest, testing::Values(
    // The text beside the icon, centred on its height; the text sets the width.
    LayoutCase{"StopIconTextWiderThanCaption", {300, 18, 50}, true, Desktop96, At96Dpi,
               {{326, 323, 368, 93}, {12, 12, 32, 32}, {56, 19, 300, 18}, {146, 56, 75, 25}}},
    // No icon: the text at the margin, the box only as high as text and button.
    LayoutCase{"NoIconTextWiderThanCaption", {300, 18, 50}, false, Desktop96, At96Dpi,
               {{348, 330, 324, 79}, {12, 12, 0, 0}, {12, 12, 300, 18}, {124, 42, 75, 25}}},
    // The caption and the room beside it set the width.
    LayoutCase{"StopIconCaptionWiderThanText", {120, 18, 200}, true, Desktop96, At96Dpi,
               {{346, 323, 328, 93}, {12, 12, 32, 32}, {56, 19, 120, 18}, {126, 56, 75, 25}}},
    LayoutCase{"NoIconCaptionWiderThanText", {120, 18, 200}, false, Desktop96, At96Dpi,
               {{346, 330, 328, 79}, {12, 12, 0, 0}, {12, 12, 120, 18}, {126, 42, 75, 25}}},
    // Text taller than the icon: both at the top margin, the text sets the height.
    LayoutCase{"TextTallerThanTheIcon", {300, 54, 50}, true, Desktop96, At96Dpi,
               {{326, 312, 368, 115}, {12, 12, 32, 32}, {56, 12, 300, 54}, {146, 78, 75, 25}}},
    // Cut to the work area and put at its corner; the button stays a margin above the bottom.
    LayoutCase{"WorkAreaSmallerThanTheBox", {300, 18, 50}, true, TRect{0, 0, 200, 80}, At96Dpi,
               {{0, 0, 200, 80}, {12, 12, 32, 32}, {56, 19, 300, 18}, {62, 43, 75, 25}}},
    LayoutCase{"StopIconAt192Dpi", {600, 36, 100}, true, Desktop192, At192Dpi,
               {{652, 647, 736, 186}, {24, 24, 64, 64}, {112, 38, 600, 36}, {293, 112, 150, 50}}},
    LayoutCase{"NoIconAt192Dpi", {600, 36, 100}, false, Desktop192, At192Dpi,
               {{696, 661, 648, 158}, {24, 24, 0, 0}, {24, 24, 600, 36}, {249, 84, 150, 50}}},
    LayoutCase{"CaptionWiderThanTextAt192Dpi", {240, 36, 400}, true, Desktop192, At192Dpi,
               {{692, 647, 656, 186}, {24, 24, 64, 64}, {112, 38, 240, 36}, {253, 112, 150, 50}}}),
    CaseName<LayoutCase>);

TEST(MessageTextWrapWidth, IsHalfTheWorkArea)
{
    EXPECT_EQ(MessageTextWrapWidth(Desktop96), 500);
    EXPECT_EQ(MessageTextWrapWidth(TRect{0, 0, 1025, 768}), 512);
}

} // namespace
