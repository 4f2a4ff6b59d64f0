// Which pasted texts count as hexadecimal codes in a usual notation, and the
// digits each gives; everything else is left to the character-by-character paste.
#include "vcl/controls/HexCodeNotation.h"

#include "tests/CaseName.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// One pasted text and what HexCodeDigits must give for it: the two-digit codes joined in order
// with prefixes, separators and terminators removed, or nullopt when the text goes to the
// character-by-character paste.
struct NotationCase {
    const char* name;
    std::string text;
    std::optional<std::string> digits;
};

class HexCodeNotationTest : public testing::TestWithParam<NotationCase> {};

TEST_P(HexCodeNotationTest, GivesTheDigitsOfCodesOrNothing)
{
    EXPECT_EQ(HexCodeDigits(GetParam().text), GetParam().digits);
}

// Accepted rows use one notation throughout, two hex digits per code, and separators among commas,
// spaces, dashes, colons and line breaks. The digits keep their case ("0X4a 0X4B" gives "4a4B"). A
// text is refused for codes touching with no separator, a code of one or three digits, notations
// mixed, a prefix with no digits, a reference missing its semicolon, non-hex letters, a slash,
// separators alone, an empty text or a non-ASCII byte.
INSTANTIATE_TEST_SUITE_P(
    Texts, HexCodeNotationTest,
    testing::Values(
        NotationCase{"CPrefixWithCommas", "0x48, 0x49, 0x21", "484921"},
        NotationCase{"CPrefixCapitalX", "0X4a 0X4B", "4a4B"},
        NotationCase{"CArrayOverLines", "0x48,\n  0x49,\r\n  0x21,", "484921"},
        NotationCase{"Escapes", "\\x48\\x49\\x21", "484921"},
        NotationCase{"PercentEncoding", "%48%49%21", "484921"},
        NotationCase{"HtmlReferences", "&#x48;&#x49;&#x21;", "484921"},
        NotationCase{"HtmlReferencesCapitalX", "&#X48; &#X49;", "4849"},
        NotationCase{"Dashes", "48-49-21", "484921"},
        NotationCase{"Spaces", " 48 49 21\n", "484921"},
        NotationCase{"Colons", "48:49:21", "484921"},
        NotationCase{"OneCode", "0x7e", "7e"},
        NotationCase{"BareCodesTouching", "484921", std::nullopt},
        NotationCase{"OneDigitCode", "0x48 0x4", std::nullopt},
        NotationCase{"ThreeDigitNumber", "0x48 0x123", std::nullopt},
        NotationCase{"NotationsMixed", "0x48 \\x49", std::nullopt},
        NotationCase{"PrefixAlone", "0x", std::nullopt},
        NotationCase{"ReferenceWithoutSemicolon", "&#x48&#x49", std::nullopt},
        NotationCase{"NoHexDigits", "zz-yy", std::nullopt},
        NotationCase{"OtherSeparator", "48/49", std::nullopt},
        NotationCase{"SeparatorsOnly", " , - ", std::nullopt},
        NotationCase{"Empty", "", std::nullopt},
        NotationCase{"NotAscii", "48 \xE3\x81\x82", std::nullopt}),
    CaseName<NotationCase>);

} // namespace
