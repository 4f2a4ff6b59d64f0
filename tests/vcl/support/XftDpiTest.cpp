// Tests of the reading of Xft.dpi from the X resource manager string: the number
// on the line of that key, rounded, and 0 for anything that is not one.
#include "vcl/support/XftDpi.h"

#include "tests/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A resource string and the DPI expected from it, where 0 means that no usable value was found.
struct ResourcesCase {
    std::string name;
    std::string resources;
    int dpi;
};

void PrintTo(const ResourcesCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.resources);
}

class XftDpiOfTest : public testing::TestWithParam<ResourcesCase> {};

TEST_P(XftDpiOfTest, ReadsTheNumberOfTheXftDpiLine)
{
    EXPECT_EQ(XftDpiOf(GetParam().resources), GetParam().dpi);
}

// The bounds apply to the number as written: 0.6 would round to 1 yet gives 0, and 10000.5 is
// rejected while 10000 is kept. The key has to start a line, match case and end at ':', so
// "Xft.dpiX" is passed over. Text after the number is ignored. Only the first line with the key
// counts: "large" there gives 0, even with a good line later. nan and inf give 0.
INSTANTIATE_TEST_SUITE_P(Resources, XftDpiOfTest, testing::Values(
    ResourcesCase{"AloneWithATab", "Xft.dpi:\t144\n", 144},
    ResourcesCase{"WithoutTheLastNewline", "Xft.dpi:\t120", 120},
    ResourcesCase{"AmongOtherResources", "Xcursor.size:\t24\nXft.dpi:\t192\nXft.antialias:\t1\n", 192},
    ResourcesCase{"NoBlankBeforeTheNumber", "Xft.dpi:96\n", 96},
    ResourcesCase{"SpacesAndTabs", "Xft.dpi: \t \t108\n", 108},
    ResourcesCase{"FractionRoundedUp", "Xft.dpi:\t96.5\n", 97},
    ResourcesCase{"FractionRoundedDown", "Xft.dpi:\t143.49\n", 143},
    ResourcesCase{"TextAfterTheNumber", "Xft.dpi:\t144 dpi\n", 144},
    ResourcesCase{"LowestAccepted", "Xft.dpi:\t1\n", 1},
    ResourcesCase{"HighestAccepted", "Xft.dpi:\t10000\n", 10000},
    ResourcesCase{"Empty", "", 0},
    ResourcesCase{"Absent", "Xcursor.size:\t24\nXft.antialias:\t1\n", 0},
    ResourcesCase{"NoValue", "Xft.dpi:\n", 0},
    ResourcesCase{"OnlyBlanks", "Xft.dpi: \t\n", 0},
    ResourcesCase{"Garbage", "Xft.dpi:\tlarge\n", 0},
    ResourcesCase{"NotANumber", "Xft.dpi:\tnan\n", 0},
    ResourcesCase{"Infinite", "Xft.dpi:\tinf\n", 0},
    ResourcesCase{"Zero", "Xft.dpi:\t0\n", 0},
    ResourcesCase{"BelowOne", "Xft.dpi:\t0.6\n", 0},
    ResourcesCase{"Negative", "Xft.dpi:\t-96\n", 0},
    ResourcesCase{"JustAboveTheRange", "Xft.dpi:\t10000.5\n", 0},
    ResourcesCase{"FarAboveTheRange", "Xft.dpi:\t20000\n", 0},
    ResourcesCase{"KeyAsThePrefixOfAnotherKey", "Xft.dpiX:\t144\n", 0},
    ResourcesCase{"LongerKeyBeforeTheKey", "Xft.dpiX:\t144\nXft.dpi:\t120\n", 120},
    ResourcesCase{"KeyInsideAnotherKey", "MyXft.dpi:\t144\n", 0},
    ResourcesCase{"KeyNotAtTheStartOfTheLine", " Xft.dpi:\t144\n", 0},
    ResourcesCase{"KeyInOtherCase", "xft.dpi:\t144\n", 0},
    ResourcesCase{"FirstLineOfTheKeyDecides", "Xft.dpi:\tlarge\nXft.dpi:\t144\n", 0}),
    CaseName<ResourcesCase>);

} // namespace
