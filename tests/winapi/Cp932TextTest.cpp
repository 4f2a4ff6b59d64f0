// Tests of the character step through code page 932 text: two bytes for a lead
// byte with a byte after it, one for everything else.
#include "tests/CaseName.h"
#include "winapi/Cp932Text.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One case for Cp932CharLength: the text, the index where a character starts, and the byte count
// expected there. The name goes through CaseName into the test's name.
struct CharLength {
    std::string name;
    std::string text;
    std::size_t index;
    std::size_t expected;
};

// The text is printed escaped byte by byte, together with the index, so a failing case shows
// exactly which bytes it was given.
void PrintTo(const CharLength& c, std::ostream* os)
{
    *os << testing::PrintToString(c.text) << " at " << c.index;
}

class Cp932CharLengthTest : public testing::TestWithParam<CharLength> {};

TEST_P(Cp932CharLengthTest, CountsTheBytesOfTheCharacterAtTheIndex)
{
    EXPECT_EQ(winapi::Cp932CharLength(GetParam().text, GetParam().index), GetParam().expected);
}

// The cases mark both ends of the two lead-byte ranges, 0x81 to 0x9F and 0xE0 to 0xFC, and the
// bytes just outside them (0x80, 0xA0, 0xFD), which count 1. A lead byte takes the byte after it
// whatever that byte is, even NUL, 0x41 or another lead byte value. A lead byte with nothing after
// it counts 1.
INSTANTIATE_TEST_SUITE_P(Cp932, Cp932CharLengthTest, testing::Values(
    CharLength{"AsciiLetter", "A", 0, 1},
    CharLength{"AsciiBeforeADoubleByteCharacter", "A\x82\xA0", 0, 1},
    CharLength{"Hiragana", "\x82\xA0", 0, 2},
    CharLength{"TrailByteThatLooksLikeALetter", "\x83\x41", 0, 2},
    CharLength{"TrailByteThatLooksLikeALeadByte", "\x81\x81", 0, 2},
    CharLength{"NulAsTrailByte", std::string("\x82\0", 2), 0, 2},
    CharLength{"DoubleByteCharacterInsideTheText", "a\x82\xA0z", 1, 2},
    CharLength{"LeadByteCutOffAtTheEnd", "a\x82", 1, 1},
    CharLength{"LeadByteAlone", "\x82", 0, 1},
    CharLength{"HalfWidthKatakana", "\xB1\xB2", 0, 1},
    CharLength{"FirstLeadByte", "\x81\x40", 0, 2},
    CharLength{"LastLeadByteOfTheLowerRange", "\x9F\x40", 0, 2},
    CharLength{"FirstLeadByteOfTheUpperRange", "\xE0\x40", 0, 2},
    CharLength{"LastLeadByte", "\xFC\x40", 0, 2},
    CharLength{"ByteBelowTheLeadBytes", "\x80\x40", 0, 1},
    CharLength{"ByteBetweenTheLeadRanges", "\xA0\x40", 0, 1},
    CharLength{"ByteAboveTheLeadBytes", "\xFD\x40", 0, 1}),
    CaseName<CharLength>);

TEST(Cp932CharLength, StepsThroughMixedTextCharacterByCharacter)
{
    // The literal is split so that "\xCF" and "A" do not merge into one longer hex escape. Traced:
    // i goes 0→2 (0x95 leads), 2→3 'A', 3→4 0xB1, 4→6 (0x83 leads), 6→7 'b', 7→8, since the
    // cut-off 0x82 counts 1. The walk therefore stops exactly at size 8.
    const std::string text = "\x95\xCF" "A\xB1\x83\x41" "b\x82";   // 変 A ｱ ア b and a cut-off lead byte
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size(); i += winapi::Cp932CharLength(text, i)) {
        characters.push_back(text.substr(i, winapi::Cp932CharLength(text, i)));
    }
    EXPECT_EQ(characters, (std::vector<std::string>{"\x95\xCF", "A", "\xB1", "\x83\x41", "b", "\x82"}));
}

} // namespace
