// Which clipboard the main window's masked field copies to and pastes from, over
// the recording back end: the clipboard for Ctrl+C and Ctrl+V, X11's PRIMARY
// selection for what the user selects and for the middle click (a back end
// without one has it go nowhere), and a drop's own text.
#include "shell/Unit1.h"

#include "tests/CaseName.h"
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/toolkit/Keys.h"
#include "vcl/toolkit/Toolkit.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace {

const std::string TypedCells = "4a:4B:  :  :  :  :  :  :  :  :  :  :  ";

// Where the fake draws the boundary before a position: its made-up font gives
// every character half the font's height.
TPoint AtPosition(int position)
{
    const int cellWidth = Fake().PeerOf(*Form1->MaskEdit1)->Font.PixelHeight / 2;
    return {FakeTextOrigin.X + position * cellWidth, FakeTextOrigin.Y};
}

class MaskEditClipboard : public testing::Test {
protected:
    void SetUp() override
    {
        Fake().Reset();
        ASSERT_NE(Form1, nullptr) << "the main form was not created";
        Field().SetText(TypedCells);   // the caret at the start, nothing selected
    }

    static TMaskEdit& Field() { return *Form1->MaskEdit1; }
};

struct CopyCase {
    std::string name;
    std::function<void(TMaskEdit&)> act;
    std::string clipboard;
    std::string primary;
    friend void PrintTo(const CopyCase& c, std::ostream* out) { *out << c.name; }
};

class CopyWays : public MaskEditClipboard, public testing::WithParamInterface<CopyCase> {};

TEST_P(CopyWays, GoToTheirClipboard)
{
    GetParam().act(Field());
    EXPECT_EQ(Fake().Clipboard, GetParam().clipboard);
    EXPECT_EQ(Fake().PrimarySelection, GetParam().primary);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CopyWays,
    testing::Values(CopyCase{"ShiftWithTheArrows",
                             [](TMaskEdit& field) {
                                 field.KeyDown(VK_RIGHT, ssShift);
                                 field.KeyDown(VK_RIGHT, ssShift);
                             },
                             "", "4a"},
                    CopyCase{"Drag",
                             [](TMaskEdit& field) {
                                 field.MouseDown(0, false);
                                 field.MouseDown(5, true);
                             },
                             "", "4a:4B"},
                    CopyCase{"CtrlA", [](TMaskEdit& field) { field.KeyDown('A', ssCtrl); }, "", TypedCells},
                    CopyCase{"CtrlCWithoutASelection", [](TMaskEdit& field) { field.KeyDown('C', ssCtrl); }, "4",
                             ""},
                    CopyCase{"ClickAndArrows",
                             [](TMaskEdit& field) {
                                 field.MouseDown(3, false);
                                 field.KeyDown(VK_RIGHT, 0);
                             },
                             "", ""}),
    CaseName<CopyCase>);

struct PasteCase {
    std::string name;
    std::function<void(TMaskEdit&)> act;
    TClipboardKind asked;
    friend void PrintTo(const PasteCase& c, std::ostream* out) { *out << c.name; }
};

class PasteWays : public MaskEditClipboard, public testing::WithParamInterface<PasteCase> {};

// Each pastes the text it is given from where the user points.
TEST_P(PasteWays, AskTheirClipboardAndPasteFromThePointedPosition)
{
    GetParam().act(Field());
    ASSERT_TRUE(Fake().ClipboardRequested());
    EXPECT_EQ(Fake().RequestedClipboard(), GetParam().asked);
    Fake().AnswerClipboard("7e");
    EXPECT_EQ(Field().Text(), "4a:7e:  :  :  :  :  :  :  :  :  :  :  ");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PasteWays,
    testing::Values(PasteCase{"CtrlV",
                              [](TMaskEdit& field) {
                                  field.MouseDown(3, false);
                                  field.KeyDown('V', ssCtrl);
                              },
                              TClipboardKind::Clipboard},
                    PasteCase{"MiddleClick", [](TMaskEdit& field) { field.PasteSelectionAt(AtPosition(3)); },
                              TClipboardKind::PrimarySelection}),
    CaseName<PasteCase>);

TEST_F(MaskEditClipboard, DropPastesItsTextFromTheDropPosition)
{
    Field().DropText(AtPosition(3), "7e 4-");
    EXPECT_EQ(Field().Text(), "4a:7e:4 :  :  :  :  :  :  :  :  :  :  ");
    EXPECT_EQ(Fake().Beeps, 1);   // for the '-' that no cell takes
    EXPECT_FALSE(Fake().ClipboardRequested());
}

} // namespace
