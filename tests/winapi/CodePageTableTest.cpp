// Tests that the converter over the generated table (the browser's) converts exactly
// as glibc's iconv does: every code, every character, and malformed texts, with the
// same output or the same error.
#include "tests/CaseName.h"
#include "winapi/CodePage.h"
#include "winapi/CodePageTable.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Converter = std::string (*)(std::string_view);

std::string OutcomeOf(Converter convert, std::string_view input)
{
    try {
        return "text " + testing::PrintToString(convert(input));
    } catch (const winapi::CodePageError& error) {
        return std::string("error: ") + error.what();
    }
}

// Each input on which the two converters differ, with both outcomes; the first few.
std::vector<std::string> Differences(Converter iconv, Converter table, const std::vector<std::string>& inputs)
{
    std::vector<std::string> differences;
    for (const std::string& input : inputs) {
        const std::string expected = OutcomeOf(iconv, input);
        const std::string actual = OutcomeOf(table, input);
        if (actual != expected && differences.size() < 10) {
            differences.push_back(testing::PrintToString(input) + ": iconv " + expected + ", table " + actual);
        }
    }
    return differences;
}

std::vector<std::string> Cp932Differences(const std::vector<std::string>& inputs)
{
    return Differences(winapi::Cp932ToUtf8, winapi::table::Cp932ToUtf8, inputs);
}

std::vector<std::string> Utf8Differences(const std::vector<std::string>& inputs)
{
    return Differences(winapi::Utf8ToCp932, winapi::table::Utf8ToCp932, inputs);
}

const std::vector<std::string> kNone;

// Every text of one byte and of two bytes: each code of the table, each lead byte
// with every byte after it, valid or not, and every byte before another.
std::vector<std::string> EveryShortText()
{
    std::vector<std::string> texts;
    for (int first = 0; first < 0x100; ++first) {
        texts.emplace_back(1, static_cast<char>(first));
        for (int second = 0; second < 0x100; ++second) {
            texts.push_back({static_cast<char>(first), static_cast<char>(second)});
        }
    }
    return texts;
}

TEST(CodePageTable, ReadsEveryByteAndPairAsIconv)
{
    EXPECT_EQ(Cp932Differences(EveryShortText()), kNone);
}

TEST(CodePageTable, ReadsEveryMalformedShortUtf8TextAsIconv)
{
    EXPECT_EQ(Utf8Differences(EveryShortText()), kNone);
}

// The UTF-8 form of a code point as its encoder writes it, surrogates too, so that
// those come out as the malformed texts they are.
std::string Utf8Of(char32_t codePoint)
{
    std::string text;
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        text += static_cast<char>(0xC0 | codePoint >> 6);
    } else if (codePoint < 0x10000) {
        text += static_cast<char>(0xE0 | codePoint >> 12);
    } else {
        text += static_cast<char>(0xF0 | codePoint >> 18);
        text += static_cast<char>(0x80 | (codePoint >> 12 & 0x3F));
    }
    if (codePoint >= 0x800) {
        text += static_cast<char>(0x80 | (codePoint >> 6 & 0x3F));
    }
    if (codePoint >= 0x80) {
        text += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
    return text;
}

TEST(CodePageTable, WritesEveryCharacterOfTheBasicPlaneAsIconv)
{
    std::vector<std::string> texts;
    for (char32_t codePoint = 0; codePoint < 0x10000; ++codePoint) {
        texts.push_back(Utf8Of(codePoint));
    }
    EXPECT_EQ(Utf8Differences(texts), kNone);
}

TEST(CodePageTable, WritesCharactersAboveTheBasicPlaneAsIconv)
{
    // Every 97th of the planes above (a prime, so that every low byte comes round),
    // and the language tags, which glibc passes over without a trace.
    std::vector<std::string> texts;
    for (char32_t codePoint = 0x10000; codePoint < 0x110000; codePoint += 97) {
        texts.push_back(Utf8Of(codePoint));
    }
    for (char32_t codePoint = 0xDFFF0; codePoint < 0xE0090; ++codePoint) {
        texts.push_back("a" + Utf8Of(codePoint) + "b");
    }
    texts.push_back(Utf8Of(0x10FFFF));
    texts.push_back(Utf8Of(0x110000));
    EXPECT_EQ(Utf8Differences(texts), kNone);
}

struct Edge {
    std::string name;
    std::string input;
};

void PrintTo(const Edge& c, std::ostream* os)
{
    *os << testing::PrintToString(c.input);
}

class Cp932Edge : public testing::TestWithParam<Edge> {};

TEST_P(Cp932Edge, ReadsAsIconv)
{
    EXPECT_EQ(Cp932Differences({GetParam().input}), kNone);
}

INSTANTIATE_TEST_SUITE_P(Texts, Cp932Edge, testing::Values(
    Edge{"Empty", ""},
    Edge{"LoneLeadByteAtTheEnd", "AB\x81"},
    Edge{"LastLeadByteAtTheEnd", "\x82\xA0\xFC"},
    Edge{"LeadByteBeforeAnInvalidTrail", "A\x81\x7F" "B"},
    Edge{"LeadByteOfARowWithNoCharacters", "\x85\x40"},
    Edge{"Byte0x80", "A\x80" "B"},
    Edge{"Byte0xA0", "\xB1\xA0"},
    Edge{"Bytes0xFDTo0xFF", "\xFD\xFE\xFF"},
    Edge{"UserDefinedArea", "\xF0\x40\xF9\xFC"},
    Edge{"NecRowAndItsIbmTwin", "\x87\x90\x81\xE0"},
    Edge{"NecSelectedIbmAndIbm", "\xED\x40\xFA\x5C"},
    Edge{"FaultAfterALongText", std::string(3000, '\xB1') + "\x81\xA1\xA0"}),
    CaseName<Edge>);

class Utf8Edge : public testing::TestWithParam<Edge> {};

TEST_P(Utf8Edge, WritesAsIconv)
{
    EXPECT_EQ(Utf8Differences({GetParam().input}), kNone);
}

INSTANTIATE_TEST_SUITE_P(Texts, Utf8Edge, testing::Values(
    Edge{"Empty", ""},
    Edge{"ReplacementCharacter", "a\xEF\xBF\xBD"},
    Edge{"HighSurrogate", "a\xED\xA0\x80"},
    Edge{"LowSurrogateCutOff", "a\xED\xB0"},
    Edge{"OverlongCutOff", "a\xE0\x80"},
    Edge{"OverlongFourBytesCutOff", "\xF0\x80\x80"},
    Edge{"PastU10FFFFCutOff", "\xF4\x90\x80"},
    Edge{"PastU10FFFF", "\xF4\x90\x80\x80"},
    Edge{"FiveByteFormCutOff", "\xF8\x88\x80\x80"},
    Edge{"FiveByteForm", "\xF8\x88\x80\x80\x80"},
    Edge{"SixByteFormCutOff", "\xFC\x84\x80\x80\x80"},
    Edge{"SixByteForm", "\xFC\x84\x80\x80\x80\x80"},
    Edge{"Bytes0xFEAnd0xFF", "\xFE\xFF"},
    Edge{"CutOffBeforeAnotherLead", "\xE3\x81\xE3\x81\x82"},
    Edge{"CutOffAtTheEnd", "\xE3\x81\x82\xE3\x81"},
    Edge{"ContinuationByteAlone", "a\x80"},
    Edge{"YenSignWrittenAsTheBackslash", "\xC2\xA5"},
    Edge{"NotSignAmongItsTwins", "\xC2\xAC\xEF\xBF\xA2"},
    Edge{"NoCodePage932Form", "\xE3\x81\x82\xC3\xA9"},
    Edge{"LanguageTagsAmongText", "a\xF3\xA0\x80\x81" "b\xF3\xA0\x81\xBF"},
    Edge{"FaultAfterALongText", std::string(3000, 'a') + "\xE2\x96\xA0\xC3\xA9"}),
    CaseName<Edge>);

} // namespace
