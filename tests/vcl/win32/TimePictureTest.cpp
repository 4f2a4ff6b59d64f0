// Tests of the Windows time picture in strftime notation, and the separator
// that the masked field reads from it: the user's time formats of a few locales.
#include "vcl/win32/TimePicture.h"

#include "tests/CaseName.h"
#include "vcl/support/TimeSeparator.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A Windows time picture, the strftime format expected from it, and the separator that
// TimeSeparatorOf should then read from that format.
struct PictureCase {
    std::string name;
    std::string picture;
    std::string format;
    char separator;
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.picture);
}

class TimePictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(TimePictureTest, BecomesTheStrftimeFormatWithTheSameSeparator)
{
    const std::string format = StrftimeOfTimePicture(GetParam().picture);
    EXPECT_EQ(format, GetParam().format);
    // Running the converted format through TimeSeparatorOf ties each row to the separator the
    // masked field ends up with, not only to the text of the format.
    EXPECT_EQ(TimeSeparatorOf(format), GetParam().separator);
}

// 'H' and 'HH' both become %H, 'h' and 'hh' become %I, and 't' and 'tt' become %p. Quoted text is
// copied as it is: "H'h'mm" gives "%Hh%M" and so the separator 'h', while "' h '" puts a space
// after the hour and falls back to ':'. A literal '%' is doubled, so the hour is followed by '%'
// and ':' comes back.
INSTANTIATE_TEST_SUITE_P(Pictures, TimePictureTest, testing::Values(
    PictureCase{"Japanese", "H:mm:ss", "%H:%M:%S", ':'},
    PictureCase{"TwoDigitHour", "HH:mm:ss", "%H:%M:%S", ':'},
    PictureCase{"TwelveHourWithMarkerFirst", "tt h:mm:ss", "%p %I:%M:%S", ':'},
    PictureCase{"TwelveHourWithMarkerLast", "hh:mm:ss tt", "%I:%M:%S %p", ':'},
    PictureCase{"Finnish", "H.mm.ss", "%H.%M.%S", '.'},
    PictureCase{"QuotedLetterAfterTheHour", "H'h'mm", "%Hh%M", 'h'},
    PictureCase{"QuotedLettersAreNoConversions", "H' h 'mm", "%H h %M", ':'},
    PictureCase{"JapaneseUnits", "H時mm分ss秒", "%H時%M分%S秒", ':'},
    PictureCase{"PercentIsLiteral", "H%mm", "%H%%%M", ':'},
    PictureCase{"OneLetterMarker", "h:mm t", "%I:%M %p", ':'},
    PictureCase{"Empty", "", "", ':'}),
    CaseName<PictureCase>);

} // namespace
