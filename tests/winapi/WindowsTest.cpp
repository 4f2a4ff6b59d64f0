// Tests of the code page 932 lower-casing and character classification.
#include "tests/CaseName.h"
#include "winapi/CodePage.h"
#include "winapi/Windows.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

struct LowerCase {
    std::string name;
    std::string input;
    std::string expected;
};

void PrintTo(const LowerCase& c, std::ostream* os)
{
    *os << testing::PrintToString(c.input);
}

class CharLowerBuffATest : public testing::TestWithParam<LowerCase> {};

TEST_P(CharLowerBuffATest, LowersAsciiCapitalsAndNeverATrailByte)
{
    // CharLowerBuffA changes the buffer in place, so it works on a copy of the case's input.
    std::string buffer = GetParam().input;
    const DWORD length = static_cast<DWORD>(buffer.size());
    // The return value is expected to be the number of bytes it was given.
    EXPECT_EQ(CharLowerBuffA(buffer.data(), length), length);
    EXPECT_EQ(buffer, GetParam().expected);
}

// Only ASCII A to Z are lowered. A byte after a lead byte is a trail byte and stays, even 0x41 or
// 0x5A, while a capital after such a pair is lowered, which shows the step is two bytes. A lead
// byte at the end, and high bytes that lead nothing (0x80, 0xA0, 0xFD, 0xB1, 0xDF), step one byte,
// so the letter after them is lowered.
INSTANTIATE_TEST_SUITE_P(Cp932, CharLowerBuffATest, testing::Values(
    LowerCase{"Empty", "", ""},
    LowerCase{"Capitals", "ABCDEFXYZ", "abcdefxyz"},
    LowerCase{"NeighboursOfTheLetters", "@[`{az09 :", "@[`{az09 :"},
    LowerCase{"NulInside", std::string("A\0B", 3), std::string("a\0b", 3)},
    LowerCase{"TrailByteAAsTheLastByte", "\x83\x41", "\x83\x41"},
    LowerCase{"CapitalAfterTrailByteA", "\x83\x41" "A", "\x83\x41" "a"},
    LowerCase{"TrailZAfterTheOtherLeadRange", "\xE0\x5A" "Z", "\xE0\x5A" "z"},
    LowerCase{"LeadByteValueAsTrailByte", "\x81\x81" "C", "\x81\x81" "c"},
    LowerCase{"LeadByteAsTheLastByte", "A\x83", "a\x83"},
    LowerCase{"HalfWidthKatakanaLeadNothing", "\xB1" "D\xDF" "E", "\xB1" "d\xDF" "e"},
    LowerCase{"FullWidthLettersStay", "\x82\x60", "\x82\x60"},
    LowerCase{"HighBytesThatLeadNothing", "\x80" "F\xA0" "F\xFD" "F", "\x80" "f\xA0" "f\xFD" "f"}),
    CaseName<LowerCase>);

TEST(CharLowerBuffA, TouchesOnlyTheGivenLength)
{
    char buffer[] = "ABCD";
    // Only the first two bytes are lowered; "CD" past the given length stays as it was.
    EXPECT_EQ(CharLowerBuffA(buffer, 2), 2u);
    EXPECT_EQ(std::string(buffer), "abCD");
}

TEST(CharLowerBuffA, NullBufferChangesNothing)
{
    // With no buffer, 0 is expected back rather than the requested length.
    EXPECT_EQ(CharLowerBuffA(nullptr, 4), 0u);
}

// The platform's converter, written by others (iconv, or Windows' own table and
// lead bytes), is the witness: a lead byte alone is an unfinished character, any
// other byte alone is a whole one or none at all.
bool EndsInsideACharacter(BYTE byte)
{
    try {
        winapi::Cp932ToUtf8(std::string(1, static_cast<char>(byte)));
        return false;
    } catch (const winapi::CodePageError& error) {
        // Only the "ends inside" error marks a lead byte. 0x81 alone gives "ends inside a
        // double-byte character at offset 0", so true. 0xA0 gives "has no UTF-8 form", and a byte
        // that converts returns false, so both count as whole characters or none.
        return std::string(error.what()).find("ends inside") != std::string::npos;
    }
}

TEST(IsDBCSLeadByteEx, AgreesWithTheCodePageConverterOnEveryByte)
{
    for (int value = 0; value < 256; ++value) {
        const auto byte = static_cast<BYTE>(value);
        EXPECT_EQ(IsDBCSLeadByteEx(CP_SHIFTJIS, byte) != 0, EndsInsideACharacter(byte)) << "byte " << value;
        // This second check also expects the ANSI code page under test to be 932, since it must
        // report the same lead bytes as CP_SHIFTJIS.
        EXPECT_EQ(IsDBCSLeadByteEx(CP_ACP, byte), IsDBCSLeadByteEx(CP_SHIFTJIS, byte)) << "byte " << value;
    }
}

// "0x81": a byte as the case's name shows it.
std::string HexByte(unsigned byte)
{
    // The buffer holds "0x", two hex digits and the NUL, which is 5 of its 8 bytes.
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", byte);
    return text;
}

struct LeadByte {
    UINT codePage;
    BYTE byte;
    bool lead;
};

void PrintTo(const LeadByte& c, std::ostream* os)
{
    *os << "cp" << c.codePage << " byte " << static_cast<int>(c.byte);
}

class IsDBCSLeadByteExTest : public testing::TestWithParam<LeadByte> {};

TEST_P(IsDBCSLeadByteExTest, KnowsTheRangeEnds)
{
    EXPECT_EQ(IsDBCSLeadByteEx(GetParam().codePage, GetParam().byte) != 0, GetParam().lead);
}

// Each range end of code page 932 is given with its neighbour. The cases show that code pages 1252
// and 65001 report no lead byte for 0x81 and 0xE0.
INSTANTIATE_TEST_SUITE_P(Boundaries, IsDBCSLeadByteExTest, testing::Values(
    LeadByte{932, 0x80, false}, LeadByte{932, 0x81, true}, LeadByte{932, 0x9F, true},
    LeadByte{932, 0xA0, false}, LeadByte{932, 0xDF, false}, LeadByte{932, 0xE0, true},
    LeadByte{932, 0xFC, true}, LeadByte{932, 0xFD, false}, LeadByte{932, 'A', false},
    LeadByte{1252, 0x81, false}, LeadByte{65001, 0xE0, false}),
    [](const testing::TestParamInfo<LeadByte>& info) {
        // The name comes from the code page and the byte; {932, 'A'} becomes "Cp932Byte0x41".
        return "Cp" + std::to_string(info.param.codePage) + "Byte" + HexByte(info.param.byte);
    });

struct Classified {
    unsigned char byte;
    bool alphaNumeric;
};

void PrintTo(const Classified& c, std::ostream* os)
{
    *os << "byte " << static_cast<int>(c.byte);
}

class IsCharAlphaNumericATest : public testing::TestWithParam<Classified> {};

TEST_P(IsCharAlphaNumericATest, ClassifiesTheByte)
{
    // The byte goes in as CHAR, so values above 0x7F reach the function as they would from a char
    // string.
    EXPECT_EQ(IsCharAlphaNumericA(static_cast<CHAR>(GetParam().byte)) != 0, GetParam().alphaNumeric)
        << "byte " << static_cast<int>(GetParam().byte);
}

// Digits and ASCII letters are alphanumeric, and their neighbours in ASCII are not. Among the high
// bytes, 0xA6 to 0xDF count as alphanumeric, while 0xA1, 0xA5 and the lead bytes 0x81 and 0xE0 do
// not.
INSTANTIATE_TEST_SUITE_P(Cp932, IsCharAlphaNumericATest, testing::Values(
    Classified{'0', true}, Classified{'9', true}, Classified{'A', true}, Classified{'Z', true},
    Classified{'a', true}, Classified{'z', true}, Classified{'/', false}, Classified{':', false},
    Classified{'@', false}, Classified{'[', false}, Classified{'`', false}, Classified{'{', false},
    Classified{' ', false}, Classified{0x00, false}, Classified{0x7F, false}, Classified{0xA5, false},
    Classified{0xA6, true}, Classified{0xB1, true}, Classified{0xDF, true}, Classified{0xE0, false},
    Classified{0x81, false}, Classified{0xA1, false}),
    [](const testing::TestParamInfo<Classified>& info) { return "Byte" + HexByte(info.param.byte); });

} // namespace
