// Tests of the class library's comparison of names: ASCII letters in either case,
// every other byte exactly.
#include "vcl/support/SysUtils.h"

#include "tests/CaseName.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// One pair of names and whether SameText should find them equal; std::string keeps embedded NULs
// and bytes above 0x7F, which several rows need.
struct TextPair {
    std::string name;
    std::string a;
    std::string b;
    bool same;
};

// Both texts go through PrintToString, so NULs and high bytes show as escapes in a failure.
void PrintTo(const TextPair& c, std::ostream* os)
{
    *os << testing::PrintToString(c.a) << " and " << testing::PrintToString(c.b);
}

class SameTextTest : public testing::TestWithParam<TextPair> {};

TEST_P(SameTextTest, ComparesAsciiLettersInEitherCase)
{
    // The pair is checked in both orders, so a comparison that folds only one argument, or is
    // otherwise not symmetric, fails one of the two lines.
    EXPECT_EQ(SameText(GetParam().a, GetParam().b), GetParam().same);
    EXPECT_EQ(SameText(GetParam().b, GetParam().a), GetParam().same);
}

// "@[" and "`{" differ by 0x20 just as 'A' and 'a' do, as do 0xC9 and 0xE9, so these rows pass
// only if folding is limited to the 26 ASCII letters. NulAgainstNothing shows that the lengths are
// compared and a NUL does not end the text.
INSTANTIATE_TEST_SUITE_P(Names, SameTextTest, testing::Values(
    TextPair{"BothEmpty", "", "", true},
    TextPair{"EmptyAndNot", "", "a", false},
    TextPair{"Equal", "Button1", "Button1", true},
    TextPair{"OtherCase", "Button1", "bUTTON1", true},
    TextPair{"EveryLetter", "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", true},
    TextPair{"Keyword", "OBJECT", "object", true},
    TextPair{"PrefixOnly", "Memo", "Memo1", false},
    TextPair{"OtherLetter", "Edit1", "Edit2", false},
    TextPair{"NeighboursOfTheCapitalsAreNotLetters", "@[", "`{", false},
    TextPair{"UnderscoreAndDigits", "Form_1", "FORM_1", true},
    TextPair{"NulInside", std::string("a\0b", 3), std::string("A\0B", 3), true},
    TextPair{"NulAgainstNothing", std::string("a\0", 2), "a", false},
    TextPair{"SameHighBytes", "\x83\x41", "\x83\x41", true},
    TextPair{"LatinOneCapitalIsNoLetter", "\xC9", "\xE9", false},
    TextPair{"FullWidthLettersAreNotFolded", "\x82\x60", "\x82\x81", false}),
    CaseName<TextPair>);

} // namespace
