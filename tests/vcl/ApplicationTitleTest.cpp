// Tests of the default application title: the file name's part before its first
// ".", lower-cased after its first character, with double-byte characters whole.
#include "vcl/ApplicationTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TitleCase {
    std::string executablePath;
    std::string title;
};

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, DerivesTheTitleFromTheFileName)
{
    EXPECT_EQ(DefaultApplicationTitle(GetParam().executablePath), GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ApplicationTitleTest,
    testing::Values(
        TitleCase{"SAMPLE.EXE", "Sample"}, TitleCase{"my.tool.exe", "my"}, TitleCase{"abc.exe", "abc"},
        TitleCase{"/usr/bin/hex2ascii", "hex2ascii"}, TitleCase{"/opt/X/HEX2ASCII", "Hex2ascii"},
        TitleCase{"/opt/v1.2/SAMPLE", "Sample"}, TitleCase{"relative/dir/Tool.App.EXE", "Tool"},
        TitleCase{"", ""}, TitleCase{"/usr/bin/", ""}, TitleCase{"/", ""}, TitleCase{"/tmp/.hidden", ""},
        TitleCase{"a", "a"}, TitleCase{"Z.exe", "Z"},
        // half-width katakana are single bytes that lower-casing leaves alone
        TitleCase{"/tmp/ﾃｽﾄ.exe", "ﾃｽﾄ"}, TitleCase{"/tmp/ﾃｽﾄAB.EXE", "ﾃｽﾄab"},
        // double-byte characters, among them ones whose trail byte is a "\" (ソ, 表)
        // or a capital letter (ア is 0x83 0x41, ス is 0x83 0x58): they stay whole
        TitleCase{"/tmp/テスト.exe", "テスト"}, TitleCase{"/tmp/アプリ.exe", "アプリ"},
        TitleCase{"/tmp/ソフト.EXE", "ソフト"}, TitleCase{"/tmp/表.x.exe", "表"},
        TitleCase{"/tmp/Aスア.exe", "Aスア"}, TitleCase{"/tmp/テストAPP.EXE", "テストapp"},
        TitleCase{"/tmp/ＡＢＣ.exe", "ＡＢＣ"}, TitleCase{"/ソ/表/SAMPLE.EXE", "Sample"},
        // names with no code page 932 form: only ASCII letters are lower-cased
        TitleCase{"/tmp/ÉCOLE.EXE", "École"}, TitleCase{"/tmp/TOOL🙂X.exe", "Tool🙂x"},
        TitleCase{"/home/josé/SAMPLE.EXE", "Sample"},
        // characters that code page 932 has only a look-alike for are kept as they are
        TitleCase{"/tmp/¢.exe", "¢"}, TitleCase{"/tmp/A¥B.EXE", "A¥b"}, TitleCase{"/tmp/〜TOOL", "〜tool"},
        // bytes that are not UTF-8 are kept as they are
        TitleCase{"/tmp/\xFF" "ABC.exe", "\xFF" "abc"}, TitleCase{"/tmp/A\x83.EXE", "A\x83"}));

} // namespace
