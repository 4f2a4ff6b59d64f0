// Tests of the masked field's positions as UTF-16 offsets into the text the
// system's edit control holds.
#include "vcl/win32/Utf16Offsets.h"

#include "tests/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// UTF-8 text, byte offsets into it, and the UTF-16 offset expected for each of them in the same
// order.
struct OffsetsCase {
    std::string name;
    std::string utf8;
    std::vector<std::size_t> byteOffsets;
    std::vector<int> utf16Offsets;
};

// Only the name is printed, since the texts are raw UTF-8 bytes.
void PrintTo(const OffsetsCase& c, std::ostream* os)
{
    *os << c.name;
}

class Utf16OffsetsTest : public testing::TestWithParam<OffsetsCase> {};

TEST_P(Utf16OffsetsTest, CountsUnitsUpToEachOffset)
{
    EXPECT_EQ(Utf16Offsets(GetParam().utf8, GetParam().byteOffsets), GetParam().utf16Offsets);
}

// A three-byte UTF-8 character counts as one unit and a four-byte one as two, so byte 4 after the
// four-byte sequence maps to 2. Offsets may repeat, and an offset past the end, such as 5 in "ab",
// maps to the full length 2.
INSTANTIATE_TEST_SUITE_P(Texts, Utf16OffsetsTest, testing::Values(
    OffsetsCase{"Ascii", "4a:_", {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}},
    OffsetsCase{"HalfWidthKatakanaIsOneUnit", "\xEF\xBD\xB1:", {0, 3, 4}, {0, 1, 2}},
    OffsetsCase{"KanjiIsOneUnit", "\xE5\xA4\x89" "a", {0, 3, 4}, {0, 1, 2}},
    OffsetsCase{"BeyondTheBasicPlaneIsTwoUnits", "\xF0\x9F\x98\x80" "a", {0, 4, 5}, {0, 2, 3}},
    OffsetsCase{"RepeatedOffsetOfADoubleBytePosition", "\xE5\xA4\x89" "a", {0, 0, 3, 4}, {0, 0, 1, 2}},
    OffsetsCase{"OffsetPastTheEndStopsThere", "ab", {0, 5}, {0, 2}},
    OffsetsCase{"Empty", "", {0}, {0}}),
    CaseName<OffsetsCase>);

} // namespace
