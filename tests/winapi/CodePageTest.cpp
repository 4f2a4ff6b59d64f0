// Tests of the code page 932 <-> UTF-8 conversion and of its errors.
#include "tests/CaseName.h"
#include "winapi/CodePage.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct SameText {
    std::string name;
    std::string cp932;
    std::string utf8;
};

// The code page 932 side names the case: it is never mistaken for UTF-8 text.
void PrintTo(const SameText& c, std::ostream* os)
{
    *os << testing::PrintToString(c.cp932);
}

class CodePageRoundTrip : public testing::TestWithParam<SameText> {};

TEST_P(CodePageRoundTrip, ConvertsBothWays)
{
    EXPECT_EQ(winapi::Cp932ToUtf8(GetParam().cp932), GetParam().utf8);
    EXPECT_EQ(winapi::Utf8ToCp932(GetParam().utf8), GetParam().cp932);
}

INSTANTIATE_TEST_SUITE_P(Texts, CodePageRoundTrip, testing::Values(
    SameText{"Empty", "", ""},
    SameText{"Ascii", "hex2ascii 7e~", "hex2ascii 7e~"},
    SameText{"MarkForACodeWithNoCharacter", "\x81\xA1", "\xE2\x96\xA0"},
    SameText{"MissingCharacterMessage", "\x82\xC7\x82\xB1\x82\xA9\x88\xEA\x95\xB6\x8E\x9A\x95\x73\x91\xAB",
             "\xE3\x81\xA9\xE3\x81\x93\xE3\x81\x8B\xE4\xB8\x80\xE6\x96\x87\xE5\xAD\x97\xE4\xB8\x8D\xE8\xB6\xB3"},
    SameText{"BackslashAndTildeStayAscii", "\x5C\x7E", "\\~"},
    SameText{"HalfWidthKatakana", "\xB1\xDF", "\xEF\xBD\xB1\xEF\xBE\x9F"},
    SameText{"NulInside", std::string("a\0b", 3), std::string("a\0b", 3)}),
    CaseName<SameText>);

TEST(CodePage, GrowsItsBufferForLongTexts)
{
    // A half-width katakana byte becomes three bytes of UTF-8.
    const std::string cp932(5000, '\xB1');
    std::string utf8;
    for (int i = 0; i < 5000; ++i) {
        utf8 += "\xEF\xBD\xB1";
    }
    EXPECT_EQ(winapi::Cp932ToUtf8(cp932), utf8);
    EXPECT_EQ(winapi::Utf8ToCp932(utf8), cp932);
}

struct Fault {
    std::string name;
    std::string input;
    std::string expectedMessage;
};

// Byte by byte in hexadecimal, so that a UTF-8 input names its case in ASCII.
void PrintTo(const Fault& c, std::ostream* os)
{
    const char* separator = "";
    for (const char byte : c.input) {
        *os << separator << std::hex << static_cast<int>(static_cast<unsigned char>(byte)) << std::dec;
        separator = " ";
    }
}

std::string MessageOf(std::string (*convert)(std::string_view), const std::string& input)
{
    try {
        const std::string output = convert(input);
        return "no error, output of " + std::to_string(output.size()) + " bytes";
    } catch (const winapi::CodePageError& error) {
        return error.what();
    }
}

class Cp932Fault : public testing::TestWithParam<Fault> {};

TEST_P(Cp932Fault, NamesTheOffset)
{
    EXPECT_EQ(MessageOf(winapi::Cp932ToUtf8, GetParam().input), GetParam().expectedMessage);
}

INSTANTIATE_TEST_SUITE_P(Bytes, Cp932Fault, testing::Values(
    Fault{"SingleByte0x80", "\x80", "code page 932 text: byte 0x80 at offset 0 has no UTF-8 form"},
    Fault{"Byte0xA0AfterAscii", "AB\xA0", "code page 932 text: byte 0xA0 at offset 2 has no UTF-8 form"},
    Fault{"Byte0xFFAfterTheMark", "\x81\xA1\xFF", "code page 932 text: byte 0xFF at offset 2 has no UTF-8 form"},
    Fault{"LeadByteBeforeASpace", "\x81\x20", "code page 932 text: byte 0x81 at offset 0 has no UTF-8 form"},
    Fault{"EndsInsideADoubleByteCharacter",
          "A\x81", "code page 932 text ends inside a double-byte character at offset 1"}),
    CaseName<Fault>);

class Utf8Fault : public testing::TestWithParam<Fault> {};

TEST_P(Utf8Fault, NamesTheOffset)
{
    EXPECT_EQ(MessageOf(winapi::Utf8ToCp932, GetParam().input), GetParam().expectedMessage);
}

INSTANTIATE_TEST_SUITE_P(Characters, Utf8Fault, testing::Values(
    Fault{"AccentedLetter", "ab\xC3\xA9", "UTF-8 text: character U+00E9 at offset 2 has no code page 932 form"},
    Fault{"Emoji", "\xF0\x9F\x98\x80", "UTF-8 text: character U+1F600 at offset 0 has no code page 932 form"},
    Fault{"Byte0xFF", "x\xFF", "UTF-8 text: invalid byte 0xFF at offset 1"},
    Fault{"OverlongNul", "\xC0\x80", "UTF-8 text: invalid byte 0xC0 at offset 0"},
    Fault{"Surrogate", "\xED\xA0\x80", "UTF-8 text: invalid byte 0xED at offset 0"},
    Fault{"EndsInsideACharacter", "a\xE3\x81", "UTF-8 text ends inside a character at offset 1"}),
    CaseName<Fault>);

} // namespace
