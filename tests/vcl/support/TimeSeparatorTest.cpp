// Tests of the time separator read from a time format: the character after the
// first hour, ':' wherever the format gives no single printable ASCII one.
#include "vcl/support/TimeSeparator.h"

#include "tests/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A format in strftime notation and the separator that TimeSeparatorOf is expected to return for
// it.
struct FormatCase {
    std::string name;
    std::string timeFormat;
    char separator;
};

void PrintTo(const FormatCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.timeFormat);
}

class TimeSeparatorOfTest : public testing::TestWithParam<FormatCase> {};

TEST_P(TimeSeparatorOfTest, ReadsTheCharacterAfterTheHour)
{
    EXPECT_EQ(TimeSeparatorOf(GetParam().timeFormat), GetParam().separator);
}

// In "%M/%H.%M" the '/' follows a minute, so the '.' after the first hour decides. An E or O
// modifier still marks an hour, but "%Oh" does not. "%%H" is a literal percent and a letter, so
// there is no hour. %T, %R and %r count as an hour with ':', even before a later "%H.". A '%',
// space, tab, byte 0xA5 or multi-byte character after the hour falls back to ':'.
INSTANTIATE_TEST_SUITE_P(Formats, TimeSeparatorOfTest, testing::Values(
    FormatCase{"Colon", "%H:%M:%S", ':'},
    FormatCase{"Dot", "%H.%M", '.'},
    FormatCase{"TwelveHourClock", "%I:%M:%S %p", ':'},
    FormatCase{"TwelveHourDotAfterTheMarker", "%p %I.%M", '.'},
    FormatCase{"SpacePaddedHour", "%k-%M", '-'},
    FormatCase{"SpacePaddedTwelveHour", "%l,%M %p", ','},
    FormatCase{"AlternativeDigits", "%OH.%OM", '.'},
    FormatCase{"AlternativeEra", "%EH'%M", '\''},
    FormatCase{"JapaneseUnits", "%H時%M分%S秒", ':'},
    FormatCase{"JapaneseUnitsWithModifier", "%EH時%M分", ':'},
    FormatCase{"HourBeforeItsSeparatorIsTheFirstHour", "%M/%H.%M", '.'},
    FormatCase{"OnlyTheFirstHourCounts", "%H.%M %I-%M", '.'},
    FormatCase{"TimeShorthand", "%T", ':'},
    FormatCase{"HourMinuteShorthand", "%R", ':'},
    FormatCase{"TwelveHourShorthand", "%r", ':'},
    FormatCase{"ShorthandBeforeAnHour", "%T %H.%M", ':'},
    FormatCase{"Empty", "", ':'},
    FormatCase{"NoHour", "%M.%S", ':'},
    FormatCase{"PlainText", "H.M", ':'},
    FormatCase{"HourAtTheEnd", "%M.%H", ':'},
    FormatCase{"ConversionAfterTheHour", "%H%M", ':'},
    FormatCase{"SpaceAfterTheHour", "%H %M", ':'},
    FormatCase{"TabAfterTheHour", "%H\t%M", ':'},
    FormatCase{"LonePercentAtTheEnd", "%M.%", ':'},
    FormatCase{"ModifierAtTheEnd", "%M.%E", ':'},
    FormatCase{"ModifierBeforeANonHour", "%Oh.%M", ':'},
    FormatCase{"LiteralPercentBeforeH", "%%H.%M", ':'},
    FormatCase{"NonAsciiByteAfterTheHour", "%H\xA5%M", ':'}),
    CaseName<FormatCase>);

} // namespace
