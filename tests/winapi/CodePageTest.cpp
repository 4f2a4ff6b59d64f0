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
    // Wine writes U+F8F0 as 0xA0, a byte it then refuses to read: no exact form either.
    Fault{"PrivateUseCharacter", "\xEF\xA3\xB0", "UTF-8 text: character U+F8F0 at offset 0 has no code page 932 form"},
    Fault{"EndsInsideACharacter", "a\xE3\x81", "UTF-8 text ends inside a character at offset 1"}),
    CaseName<Fault>);

// Where the platforms' tables for code page 932 differ, found by converting every
// byte, every lead and trail byte pair and every character up to U+FFFF on both
// (glibc 2.36's iconv; Wine 8's table, under which the Windows build is tested).
// Each platform is held to its own column:
// - 0x80 and U+0080 are each other's in Windows' table; glibc's CP932 has no 0x80.
// - glibc writes nine characters as look-alikes that read back as others ("¥" as
//   0x5C, the backslash; U+2014 as 0x815C, which reads as U+2015; ...) and counts
//   none of them as an approximation; Windows, asked for no best fit, has no form
//   for them. The application title compares the round trip for that reason.
// - glibc writes the language tags (U+E0000 to U+E007F) as nothing at all.
// - glibc's UTF-8 reader takes a text that ends in a lead byte and continuation
//   bytes for cut off inside a character even where no character could follow
//   (an overlong form, a surrogate, past U+10FFFF); ours, which Windows' side reads
//   with, names the invalid byte.
struct Difference {
    std::string name;
    std::string input;
    std::string glibc;     // the output, or "error: " and the message
    std::string windows;
};

void PrintTo(const Difference& c, std::ostream* os)
{
    PrintTo(Fault{c.name, c.input, ""}, os);
}

std::string OutcomeOf(std::string (*convert)(std::string_view), const std::string& input)
{
    try {
        return convert(input);
    } catch (const winapi::CodePageError& error) {
        return std::string("error: ") + error.what();
    }
}

const std::string& OnThisPlatform(const Difference& c)
{
#ifdef _WIN32
    return c.windows;
#else
    return c.glibc;
#endif
}

class Cp932Difference : public testing::TestWithParam<Difference> {};

TEST_P(Cp932Difference, FollowsThePlatformsTable)
{
    EXPECT_EQ(OutcomeOf(winapi::Cp932ToUtf8, GetParam().input), OnThisPlatform(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Bytes, Cp932Difference, testing::Values(
    Difference{"Byte0x80", "\x80", "error: code page 932 text: byte 0x80 at offset 0 has no UTF-8 form", "\xC2\x80"},
    Difference{"Byte0x80AfterAscii", "A\x80", "error: code page 932 text: byte 0x80 at offset 1 has no UTF-8 form",
               "A\xC2\x80"}),
    CaseName<Difference>);

class Utf8Difference : public testing::TestWithParam<Difference> {};

TEST_P(Utf8Difference, FollowsThePlatformsTable)
{
    EXPECT_EQ(OutcomeOf(winapi::Utf8ToCp932, GetParam().input), OnThisPlatform(GetParam()));
}

std::string NoForm(const char* codePoint)
{
    return std::string("error: UTF-8 text: character ") + codePoint + " at offset 0 has no code page 932 form";
}

INSTANTIATE_TEST_SUITE_P(Characters, Utf8Difference, testing::Values(
    Difference{"C1Control0080", "\xC2\x80", NoForm("U+0080"), "\x80"},
    Difference{"CentSign", "\xC2\xA2", "\x81\x91", NoForm("U+00A2")},
    Difference{"PoundSign", "\xC2\xA3", "\x81\x92", NoForm("U+00A3")},
    Difference{"YenSign", "\xC2\xA5", "\x5C", NoForm("U+00A5")},
    Difference{"NotSign", "\xC2\xAC", "\x81\xCA", NoForm("U+00AC")},
    Difference{"EmDash", "\xE2\x80\x94", "\x81\x5C", NoForm("U+2014")},
    Difference{"DoubleVerticalLine", "\xE2\x80\x96", "\x81\x61", NoForm("U+2016")},
    Difference{"Overline", "\xE2\x80\xBE", "\x7E", NoForm("U+203E")},
    Difference{"MinusSign", "\xE2\x88\x92", "\x81\x7C", NoForm("U+2212")},
    Difference{"WaveDash", "\xE3\x80\x9C", "\x81\x60", NoForm("U+301C")},
    Difference{"LanguageTag", "\xF3\xA0\x80\x81", "", NoForm("U+E0001")},
    Difference{"OverlongCutOff", "\xE0\x80", "error: UTF-8 text ends inside a character at offset 0",
               "error: UTF-8 text: invalid byte 0xE0 at offset 0"},
    Difference{"PastU10FFFFCutOff", "\xF5\x80", "error: UTF-8 text ends inside a character at offset 0",
               "error: UTF-8 text: invalid byte 0xF5 at offset 0"}),
    CaseName<Difference>);

} // namespace
