// Where a click, a middle click or a drop at a pixel of the main window's masked
// field goes: to the boundary between positions nearest to it, as the field's
// peer lays the text out (the recording back end's made-up font).
#include "shell/Unit1.h"

#include "tests/CaseName.h"
#include "tests/vcl/fake/FakeToolkit.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

const std::string TypedCells = "4a:4B:  :  :  :  :  :  :  :  :  :  :  ";

// At the form's own 17 pixels the made-up font draws each character of the
// field 8 pixels wide from x = 2: the 39 boundaries are at 2, 10, 18, ... 306.
constexpr int CellWidth = 8;

class MaskEditClick : public testing::Test {
protected:
    void SetUp() override
    {
        Fake().Reset();
        ASSERT_NE(Form1, nullptr) << "the main form was not created";
        ASSERT_EQ(Fake().PeerOf(Field())->Font.PixelHeight / 2, CellWidth) << "the cells are not as the cases count";
        Field().SetText(TypedCells);   // the caret at the start, nothing selected
    }

    static TMaskEdit& Field() { return *Form1->MaskEdit1; }
    static TPoint AtX(int x) { return {x, FakeTextOrigin.Y}; }
};

struct ClickCase {
    std::string name;
    int x;
    int position;
    friend void PrintTo(const ClickCase& c, std::ostream* out) { *out << c.name; }
};

class ClickAt : public MaskEditClick, public testing::WithParamInterface<ClickCase> {};

TEST_P(ClickAt, PutsTheCaretAtTheNearestBoundary)
{
    Field().MouseDown(AtX(GetParam().x), false);
    EXPECT_EQ(Field().View().Caret, GetParam().position);
    EXPECT_FALSE(Field().View().Extended);   // a click selects nothing
}

INSTANTIATE_TEST_SUITE_P(Pixels, ClickAt,
                         testing::Values(ClickCase{"FarBeforeTheFirst", -40, 0},
                                         ClickCase{"JustBeforeTheFirst", 1, 0},
                                         ClickCase{"OnTheFirst", 2, 0},
                                         ClickCase{"HalfWayGoesToTheFirstOfTheTwo", 6, 0},
                                         ClickCase{"JustPastHalfWay", 7, 1},
                                         ClickCase{"JustBeforeTheSecond", 9, 1},
                                         ClickCase{"InsideTheThirdCellNearerItsEnd", 23, 3},
                                         ClickCase{"HalfWayBeforeTheLast", 302, 37},
                                         ClickCase{"JustPastHalfWayBeforeTheLast", 303, 38},
                                         ClickCase{"OnTheLast", 306, 38},
                                         ClickCase{"JustAfterTheLast", 307, 38},
                                         ClickCase{"FarAfterTheLast", 900, 38}),
                         CaseName<ClickCase>);

TEST_F(MaskEditClick, DragSelectsBetweenTheNearestBoundaries)
{
    Field().MouseDown(AtX(7), false);
    Field().MouseDown(AtX(2 + 5 * CellWidth - 3), true);
    EXPECT_EQ(Field().View().SelStart, 1);
    EXPECT_EQ(Field().View().SelLength, 4);
}

// x = 23 lies in the third cell, the separator's, nearer the fourth's start.
TEST_F(MaskEditClick, MiddleClickPastesFromTheNearestBoundary)
{
    Field().PasteSelectionAt(AtX(23));
    ASSERT_TRUE(Fake().ClipboardRequested());
    Fake().AnswerClipboard("7e");
    EXPECT_EQ(Field().Text(), "4a:7e:  :  :  :  :  :  :  :  :  :  :  ");
}

TEST_F(MaskEditClick, DropPastesFromTheNearestBoundary)
{
    Field().DropText(AtX(23), "7e");
    EXPECT_EQ(Field().Text(), "4a:7e:  :  :  :  :  :  :  :  :  :  :  ");
}

} // namespace
