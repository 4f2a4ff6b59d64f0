// Tests of the text a message box shows: every message is shown, with a mark
// standing in for each byte that starts no character of code page 932.
#include "vcl/controls/MessageBoxText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TextCase {
    const char* Name;
    std::string Cp932;
    std::string Shown;  // UTF-8
};

TEST(MessageBoxText, ShowsEveryMessage)
{
    const TextCase cases[] = {
        {"empty", "", ""},
        {"ASCII", "unknown property 'Foo'", "unknown property 'Foo'"},
        {"Japanese", "\x82\xc7\x82\xb1\x82\xa9\x88\xea\x95\xb6\x8e\x9a\x95\x73\x91\xab", "どこか一文字不足"},
        {"the no-character mark", "\x81\xa1", "■"},
        {"half-width katakana", "\xb1\xb2", "ｱｲ"},
        {"a byte of no character", "bad \xff text", "bad 〓 text"},
        {"a lead byte at the end", "ab\x82", "ab〓"},
        {"a lead byte before a space keeps the space", "\x81 x", "〓 x"},
        {"marks and text mixed", "\xff\x82\xa0\xa0\x82\xa2", "〓あ〓い"},
    };
    for (const TextCase& c : cases) {
        EXPECT_EQ(MessageBoxText(c.Cp932), c.Shown) << c.Name;
    }
}

} // namespace
