// Tests of the UTF-8 <-> UTF-16 conversion that the Windows back end's texts go
// through at the system's wide-character functions, and of its errors.
#include "tests/CaseName.h"
#include "winapi/CodePage.h"
#include "winapi/Utf16.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#endif

#include <ostream>
#include <string>

namespace {

// A UTF-8 text and the UTF-16 form it must convert to and back from.
struct SameText {
    std::string name;
    std::string utf8;
    std::u16string utf16;
};

void PrintTo(const SameText& c, std::ostream* os)
{
    *os << testing::PrintToString(c.utf8);
}

const SameText SameTexts[] = {
    {"Empty", "", u""},
    {"Ascii", "hex2ascii 7e~", u"hex2ascii 7e~"},
    {"NulInside", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    {"TwoByteSequence", "\xC3\xA9", u"\u00E9"},
    {"MissingCharacterMessage", "\xE3\x81\xA9\xE3\x81\x93\xE3\x81\x8B\xE4\xB8\x80\xE6\x96\x87\xE5\xAD\x97\xE4\xB8\x8D\xE8\xB6\xB3",
     u"\u3069\u3053\u304B\u4E00\u6587\u5B57\u4E0D\u8DB3"},
    {"LastBeforeTheSurrogates", "\xED\x9F\xBF", u"\uD7FF"},
    {"FirstAfterTheSurrogates", "\xEE\x80\x80", u"\uE000"},
    {"LastOfTheFirstPlane", "\xEF\xBF\xBF", u"\uFFFF"},
    {"FirstSurrogatePair", "\xF0\x90\x80\x80", u"\xD800\xDC00"},
    {"Emoji", "a\xF0\x9F\x98\x80z", u"a\xD83D\xDE00z"},
    {"LastCodePoint", "\xF4\x8F\xBF\xBF", u"\xDBFF\xDFFF"},
};

class Utf16RoundTrip : public testing::TestWithParam<SameText> {};

TEST_P(Utf16RoundTrip, ConvertsBothWays)
{
    EXPECT_EQ(winapi::Utf8ToUtf16(GetParam().utf8), GetParam().utf16);
    EXPECT_EQ(winapi::Utf16ToUtf8(GetParam().utf16), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf16RoundTrip, testing::ValuesIn(SameTexts), CaseName<SameText>);

#ifdef _WIN32
// The system, written by others, is the witness for the wide-character forms.
TEST_P(Utf16RoundTrip, AgreesWithTheSystem)
{
    const std::string& utf8 = GetParam().utf8;
    // Each UTF-8 byte gives at most one UTF-16 unit (a four-byte sequence gives two), so the
    // input's byte count is enough room.
    std::wstring system(utf8.size(), L'\0');
    // The call returns the number of units it wrote, and the string is cut to that number. It
    // returns 0 when it fails; here that leaves the string empty, which is also what the Empty
    // case expects.
    system.resize(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(),
                                                               static_cast<int>(utf8.size()), system.data(),
                                                               static_cast<int>(system.size()))));
    // std::wstring holds 16-bit units on Windows, so the system's output can be compared unit for
    // unit with the wide forms.
    EXPECT_EQ(winapi::Utf8ToWide(utf8), system);
    EXPECT_EQ(winapi::WideToUtf8(system), utf8);
}
#endif

// A malformed UTF-8 input and the exact text the thrown CodePageError should carry.
struct Utf8Fault {
    std::string name;
    std::string utf8;
    std::string expectedMessage;
};

void PrintTo(const Utf8Fault& c, std::ostream* os)
{
    *os << testing::PrintToString(c.utf8);
}

// The template takes the converter and its input type, so one helper serves both std::string and
// std::u16string inputs. An unexpected success comes back as a message with the output size
// instead of an exception. The EXPECT_EQ then fails and shows how many units came out.
template <class Text, class Convert>
std::string MessageOf(Convert convert, const Text& input)
{
    try {
        const auto output = convert(input);
        return "no error, output of " + std::to_string(output.size()) + " units";
    } catch (const winapi::CodePageError& error) {
        return error.what();
    }
}

class Utf8ToUtf16Fault : public testing::TestWithParam<Utf8Fault> {};

// The same messages as for code page 932, which reads UTF-8 by the same rules.
TEST_P(Utf8ToUtf16Fault, NamesTheOffset)
{
    EXPECT_EQ(MessageOf(winapi::Utf8ToUtf16, GetParam().utf8), GetParam().expectedMessage);
}

// The offset names the first byte of the sequence that fails, not the byte that breaks it.
// "\xE3\x81" followed by "A" is reported as an invalid 0xE3 at 0. Only a text that ends before its
// last sequence is complete gets "ends inside", for example "a\xE3\x81" at 1. E0 9F BF would spell
// U+07FF in three bytes, and F4 90 80 80 would spell U+110000.
INSTANTIATE_TEST_SUITE_P(Bytes, Utf8ToUtf16Fault, testing::Values(
    Utf8Fault{"Byte0xFF", "x\xFF", "UTF-8 text: invalid byte 0xFF at offset 1"},
    Utf8Fault{"LoneContinuationByte", "ab\x80", "UTF-8 text: invalid byte 0x80 at offset 2"},
    Utf8Fault{"OverlongNul", "\xC0\x80", "UTF-8 text: invalid byte 0xC0 at offset 0"},
    Utf8Fault{"OverlongThreeBytes", "\xE0\x9F\xBF", "UTF-8 text: invalid byte 0xE0 at offset 0"},
    Utf8Fault{"Surrogate", "\xED\xA0\x80", "UTF-8 text: invalid byte 0xED at offset 0"},
    Utf8Fault{"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", "UTF-8 text: invalid byte 0xF4 at offset 0"},
    Utf8Fault{"CutOffBeforeAnotherCharacter", "\xE3\x81" "A", "UTF-8 text: invalid byte 0xE3 at offset 0"},
    Utf8Fault{"EndsInsideACharacter", "a\xE3\x81", "UTF-8 text ends inside a character at offset 1"},
    Utf8Fault{"EndsInsideAFourByteCharacter", "\xF0\x9F\x98", "UTF-8 text ends inside a character at offset 0"}),
    CaseName<Utf8Fault>);

// A malformed UTF-16 input and the message expected for it; the offset counts 16-bit units.
struct Utf16Fault {
    std::string name;
    std::u16string utf16;
    std::string expectedMessage;
};

void PrintTo(const Utf16Fault& c, std::ostream* os)
{
    *os << c.name;
}

class Utf16ToUtf8Fault : public testing::TestWithParam<Utf16Fault> {};

TEST_P(Utf16ToUtf8Fault, NamesTheOffset)
{
    EXPECT_EQ(MessageOf(winapi::Utf16ToUtf8, GetParam().utf16), GetParam().expectedMessage);
}

// A surrogate is reported where it stands unpaired. In D83D D83D DE00 the first unit fails at 0
// because another high surrogate follows it, even though the last two units would form a valid
// pair. A low surrogate that comes first (DE00 at 1) fails even with a high surrogate after it.
INSTANTIATE_TEST_SUITE_P(Units, Utf16ToUtf8Fault, testing::Values(
    Utf16Fault{"HighSurrogateAtTheEnd", u"ab\xD83D", "UTF-16 text: surrogate 0xD83D at offset 2 has no partner"},
    Utf16Fault{"HighSurrogateBeforeALetter", u"\xD83D" u"a", "UTF-16 text: surrogate 0xD83D at offset 0 has no partner"},
    Utf16Fault{"TwoHighSurrogates", u"\xD83D\xD83D\xDE00", "UTF-16 text: surrogate 0xD83D at offset 0 has no partner"},
    Utf16Fault{"LowSurrogateFirst", u"x\xDE00\xD83D", "UTF-16 text: surrogate 0xDE00 at offset 1 has no partner"}),
    CaseName<Utf16Fault>);

} // namespace
