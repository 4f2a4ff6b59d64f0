// Tests of MulDiv: rounding to the nearest integer with halves away from zero, on
// either side of zero, and products beyond an int.
#include "vcl/support/MulDiv.h"

#include "tests/CaseName.h"

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>

namespace {

// One row of the table: the three arguments in the order MulDiv takes them and the result the test
// expects, with name labelling the instance through CaseName.
struct MulDivCase {
    std::string name;
    int number;
    int numerator;
    int denominator;
    int expected;
};

// gtest prints a failing parameter with this, so a failure shows the sum, for example "133 * 144 /
// 96", rather than the bytes of the struct.
void PrintTo(const MulDivCase& c, std::ostream* os)
{
    *os << c.number << " * " << c.numerator << " / " << c.denominator;
}

class MulDivTest : public testing::TestWithParam<MulDivCase> {};

TEST_P(MulDivTest, RoundsToTheNearestHalvesAwayFromZero)
{
    EXPECT_EQ(MulDiv(GetParam().number, GetParam().numerator, GetParam().denominator), GetParam().expected);
}

// Halves go away from zero on both sides: 133 * 144 / 96 = 19152 / 96 = 199.5 is expected as 200,
// and -15 * 144 / 96 = -22.5 as -23. 100000 * 100000 = 10^10 is past INT_MAX (2147483647), so 10^7
// comes out only if the product is held wider than an int. INT_MAX * 2 / 3 = 1431655764.67 rounds
// up to 1431655765.
INSTANTIATE_TEST_SUITE_P(Products, MulDivTest, testing::Values(
    MulDivCase{"Zero", 0, 144, 96, 0},
    MulDivCase{"Exact", 8, 144, 96, 12},
    MulDivCase{"SameResolution", 301, 96, 96, 301},
    MulDivCase{"QuarterRoundsDown", 5, 1, 4, 1},
    MulDivCase{"ThreeQuartersRoundUp", 7, 1, 4, 2},
    MulDivCase{"HalfRoundsUp", 1, 1, 2, 1},
    MulDivCase{"ThreeHalvesRoundUp", 3, 1, 2, 2},
    MulDivCase{"NegativeQuarterRoundsTowardsZero", -5, 1, 4, -1},
    MulDivCase{"NegativeThreeQuartersRoundAway", -7, 1, 4, -2},
    MulDivCase{"NegativeHalfRoundsDown", -1, 1, 2, -1},
    MulDivCase{"NegativeThreeHalvesRoundDown", -3, 1, 2, -2},
    MulDivCase{"NegativeNumerator", 10, -3, 4, -8},
    MulDivCase{"BothNegative", -10, -3, 4, 8},
    MulDivCase{"ThirdRoundsDown", 1, 1, 3, 0},
    MulDivCase{"TwoThirdsRoundUp", 2, 1, 3, 1},
    MulDivCase{"NegativeTwoThirds", -2, 1, 3, -1},
    MulDivCase{"FontHeightAt144Dpi", -16, 144, 96, -24},
    MulDivCase{"HalfAPixelAt144Dpi", 133, 144, 96, 200},
    MulDivCase{"NegativeHalfAPixelAt144Dpi", -15, 144, 96, -23},
    MulDivCase{"QuarterPixelAt120Dpi", 301, 120, 96, 376},
    MulDivCase{"ProductBeyondAnInt", 100000, 100000, 1000, 10000000},
    MulDivCase{"NegativeProductBeyondAnInt", -100000, 100000, 1000, -10000000},
    MulDivCase{"LargestInt", INT_MAX, 96, 96, INT_MAX},
    MulDivCase{"SmallestInt", INT_MIN, 96, 96, INT_MIN},
    MulDivCase{"LargestIntByTwoThirds", INT_MAX, 2, 3, 1431655765},
    MulDivCase{"SquareOfTheLargestIntDividedBack", INT_MAX, INT_MAX, INT_MAX, INT_MAX}),
    CaseName<MulDivCase>);

} // namespace
