// End-to-end tests of the masked field's font at the screen resolutions a
// person may use: all thirteen cells in view, whatever face stands in for the
// form's, and the blank marks shown where the system lacks the Japanese faces.

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/harness/ScreenImage.h"
#include "tests/e2e/harness/WineRegistry.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#ifndef HEX2ASCII_WINE_PREFIX_REGISTRY
#define HEX2ASCII_WINE_PREFIX_REGISTRY ""
#endif

namespace e2e {
namespace {

// The program at the resolution of the test's parameter.
class AtResolutionTest : public MainWindowFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        pixelsPerInch_ = GetParam();
        MainWindowFixture::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        // The program took the resolution: its client area is the panel's, scaled.
        const Rect client = ClientRect(X(), Program().MainWindow());
        ASSERT_EQ(std::make_pair(client.width, client.height),
                  std::make_pair(Scaled(kClientWidth), Scaled(kClientHeight)));
    }

    // A length of the design at the test's resolution, rounded as the program rounds it.
    int Scaled(int designPixels) const
    {
        return (designPixels * GetParam() + kDesignPixelsPerInch / 2) / kDesignPixelsPerInch;
    }

    // The field as it shows with the focus on Button1: its text alone, with no
    // caret or selection, scrolled as the field left it.
    RgbImage FieldWithFocusElsewhere()
    {
        Ui().Tap(XK_Tab);
        Ui().SyncWithProgram();   // painted
        return CaptureScreen(X(), Ui().MaskEdit1OnScreen());
    }
};

std::string ResolutionName(const ::testing::TestParamInfo<int>& info)
{
    return std::to_string(info.param) + "ppi";
}

using FieldFitTest = AtResolutionTest;

// Each pair pasted into all thirteen cells; the field shows the same picture
// with the caret at the start (Home) and at the end (End): it never scrolled.
TEST_P(FieldFitTest, ThirteenCellsOfEachHexDigitPairShowWithoutScrolling)
{
    Clipboard& clipboard = Screen().ClipboardSelection();
    std::optional<RgbImage> previous;
    const std::string digits = "0123456789abcdefABCDEF";
    for (const char digit : digits) {
        const std::string pair(2, digit);
        std::string cells = pair;
        for (int cell = 1; cell < kCellCount; ++cell) {
            cells += " " + pair;
        }
        // The whole text is selected (at start, and after Shift+Tab), so the
        // paste fills the field from its first cell.
        const int served = clipboard.TextRequestsServed();
        clipboard.Offer(cells);
        Ui().Tap(XK_v, {XK_Control_L});
        X().WaitUntil([&] { return clipboard.TextRequestsServed() > served; }, "the program to ask for " + cells);
        Ui().Tap(XK_Home);
        const RgbImage atHome = FieldWithFocusElsewhere();
        Ui().Tap(XK_Tab, {XK_Shift_L});
        Ui().Tap(XK_End);
        const RgbImage atEnd = FieldWithFocusElsewhere();
        Ui().Tap(XK_Tab, {XK_Shift_L});
        EXPECT_TRUE(atHome == atEnd) << pair << ": the field scrolls between Home and End";
        EXPECT_FALSE(previous && *previous == atHome) << pair << ": the field shows what it showed before";
        previous = atHome;
    }
    EXPECT_EQ(Ui().ReadFieldCells(), std::vector<std::string>(kCellCount, "FF"));
}

INSTANTIATE_TEST_SUITE_P(Resolutions, FieldFitTest, ::testing::Values(96, 144, 192), ResolutionName);

// The prefix's font replacements (cmake/wine-prefix.reg) less those of the
// Japanese faces that the Windows program looks for: a Windows with none of
// them installed. The program's own font and Windows' interface fonts
// (the message font among them) keep theirs.
class WithoutJapaneseFacesTest : public AtResolutionTest {
protected:
    void PrepareDesktop() override
    {
        std::ifstream file(HEX2ASCII_WINE_PREFIX_REGISTRY);
        ASSERT_TRUE(file) << "cannot read the test prefix's registry file '" << HEX2ASCII_WINE_PREFIX_REGISTRY << "'";
        std::ostringstream registry;
        registry << file.rdbuf();
        faces_.emplace(Session(),
                       "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\n"
                       "\"ＭＳ Ｐゴシック\"=-\n\"MS PGothic\"=-\n\"Yu Gothic UI\"=-\n\"Meiryo UI\"=-\n\"MS UI Gothic\"=-\n",
                       registry.str());
        MainWindowFixture::PrepareDesktop();
    }
    void RestoreDesktop() override
    {
        MainWindowFixture::RestoreDesktop();
        if (faces_) {
            faces_->Undo();
        }
    }

private:
    std::optional<WineRegistryChange> faces_;
};

// Whether a pixel is well away from the background.
bool Inked(const Rgb& pixel, const Rgb& background)
{
    constexpr int kFaint = 96;
    return std::abs(pixel.red - background.red) > kFaint || std::abs(pixel.green - background.green) > kFaint
           || std::abs(pixel.blue - background.blue) > kFaint;
}

// The colour most of the picture has.
Rgb Background(const RgbImage& image)
{
    std::map<std::tuple<int, int, int>, int> counts;
    std::pair<std::tuple<int, int, int>, int> most{{0, 0, 0}, 0};
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            const Rgb pixel = PixelAt(image, column, row);
            const auto colour = std::make_tuple(pixel.red, pixel.green, pixel.blue);
            if (++counts[colour] > most.second) {
                most = {colour, counts[colour]};
            }
        }
    }
    const auto [red, green, blue] = most.first;
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

// The lines of ink a row of the picture has that are at least minimum and at
// most maximum pixels long; a gap of one pixel does not end a line.
int LinesInRow(const RgbImage& image, const Rgb& background, int row, int minimum, int maximum)
{
    int lines = 0;
    int start = -1;
    int lastInked = -2;
    const auto endLine = [&] {
        const int length = lastInked - start + 1;
        lines += start >= 0 && length >= minimum && length <= maximum ? 1 : 0;
    };
    for (int column = 0; column < image.width; ++column) {
        if (!Inked(PixelAt(image, column, row), background)) {
            continue;
        }
        if (column > lastInked + 2) {
            endLine();
            start = column;
        }
        lastInked = column;
    }
    endLine();
    return lines;
}

// The empty field shows the two blank marks of each cell as one line, and a
// separator only as a dot: thirteen lines in the row of the marks.
TEST_P(WithoutJapaneseFacesTest, EmptyFieldShowsTheBlankMarksOfAllThirteenCells)
{
    const RgbImage field = FieldWithFocusElsewhere();
    const Rgb background = Background(field);
    const int cellWidth = field.width / kCellCount;
    int mostLines = 0;
    for (int row = 0; row < field.height; ++row) {
        mostLines = std::max(mostLines, LinesInRow(field, background, row, cellWidth / 3, cellWidth));
    }
    EXPECT_EQ(mostLines, kCellCount) << "lines of blank marks in the widest row";
}

INSTANTIATE_TEST_SUITE_P(Resolutions, WithoutJapaneseFacesTest, ::testing::Values(96, 120), ResolutionName);

}  // namespace
}  // namespace e2e
