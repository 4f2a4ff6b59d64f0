// Tests of the default application title: the file name's part before its first
// ".", lower-cased after its first character, with double-byte characters whole.
#include "tests/CaseName.h"
#include "vcl/controls/ApplicationTitle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct TitleCase {
    std::string name;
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
        TitleCase{"Capitals", "SAMPLE.EXE", "Sample"},
        TitleCase{"PartBeforeTheFirstDot", "my.tool.exe", "my"},
        TitleCase{"SmallLetters", "abc.exe", "abc"},
        TitleCase{"NoExtension", "/usr/bin/hex2ascii", "hex2ascii"},
        TitleCase{"CapitalsWithoutExtension", "/opt/X/HEX2ASCII", "Hex2ascii"},
        TitleCase{"DotInADirectory", "/opt/v1.2/SAMPLE", "Sample"},
        TitleCase{"RelativePath", "relative/dir/Tool.App.EXE", "Tool"},
        TitleCase{"EmptyPath", "", ""},
        TitleCase{"DirectoryOnly", "/usr/bin/", ""},
        TitleCase{"Root", "/", ""},
        TitleCase{"NothingBeforeTheDot", "/tmp/.hidden", ""},
        TitleCase{"OneSmallLetter", "a", "a"},
        TitleCase{"OneCapital", "Z.exe", "Z"},
        // half-width katakana are single bytes that lower-casing leaves alone
        TitleCase{"HalfWidthKatakana", "/tmp/ﾃｽﾄ.exe", "ﾃｽﾄ"},
        TitleCase{"HalfWidthKatakanaThenCapitals", "/tmp/ﾃｽﾄAB.EXE", "ﾃｽﾄab"},
        // double-byte characters, among them ones whose trail byte is a "\" (ソ, 表)
        // or a capital letter (ア is 0x83 0x41, ス is 0x83 0x58): they stay whole
        TitleCase{"KatakanaWithCapitalTrailByte", "/tmp/テスト.exe", "テスト"},
        TitleCase{"KatakanaStartingWithCapitalTrailByte", "/tmp/アプリ.exe", "アプリ"},
        TitleCase{"BackslashTrailByte", "/tmp/ソフト.EXE", "ソフト"},
        TitleCase{"BackslashTrailByteBeforeADot", "/tmp/表.x.exe", "表"},
        TitleCase{"CapitalThenKatakana", "/tmp/Aスア.exe", "Aスア"},
        TitleCase{"KatakanaThenCapitals", "/tmp/テストAPP.EXE", "テストapp"},
        TitleCase{"FullWidthCapitals", "/tmp/ＡＢＣ.exe", "ＡＢＣ"},
        TitleCase{"BackslashTrailBytesInDirectories", "/ソ/表/SAMPLE.EXE", "Sample"},
        // names with no code page 932 form: only ASCII letters are lower-cased
        TitleCase{"AccentedCapital", "/tmp/ÉCOLE.EXE", "École"},
        TitleCase{"Emoji", "/tmp/TOOL🙂X.exe", "Tool🙂x"},
        TitleCase{"AccentInADirectory", "/home/josé/SAMPLE.EXE", "Sample"},
        // characters that code page 932 has only a look-alike for are kept as they are
        TitleCase{"CentSign", "/tmp/¢.exe", "¢"},
        TitleCase{"YenSign", "/tmp/A¥B.EXE", "A¥b"},
        TitleCase{"WaveDash", "/tmp/〜TOOL", "〜tool"},
        // bytes that are not UTF-8 are kept as they are
        TitleCase{"InvalidUtf8Byte", "/tmp/\xFF" "ABC.exe", "\xFF" "abc"},
        TitleCase{"LoneLeadByteAtTheEnd", "/tmp/A\x83.EXE", "A\x83"}),
    CaseName<TitleCase>);

#ifdef _WIN32
// Windows paths as GetModuleFileNameW gives them: backslashes, a drive letter.
INSTANTIATE_TEST_SUITE_P(
    WindowsPaths, ApplicationTitleTest,
    testing::Values(
        TitleCase{"Backslashes", "C:\\Program Files\\hex2ascii\\HEX2ASCII.EXE", "Hex2ascii"},
        TitleCase{"WineDrive", "Z:\\tmp\\build\\application_tests.exe", "application_tests"},
        TitleCase{"SlashesAndBackslashes", "C:/Tools\\v1.2/SAMPLE.EXE", "Sample"},
        TitleCase{"DriveRelative", "C:SAMPLE.EXE", "Sample"},
        TitleCase{"BackslashTrailByteInTheName", "C:\\tmp\\ソフト.EXE", "ソフト"},
        TitleCase{"BackslashTrailBytesInDirectories", "C:\\ソ\\表\\SAMPLE.EXE", "Sample"},
        TitleCase{"DirectoryOnly", "C:\\tools\\", ""}),
    CaseName<TitleCase>);
#else
// A backslash or a colon is a character of a Linux file name like any other.
INSTANTIATE_TEST_SUITE_P(
    LinuxPaths, ApplicationTitleTest,
    testing::Values(
        TitleCase{"BackslashInTheName", "/tmp/a\\B.exe", "a\\b"},
        TitleCase{"ColonInTheName", "/tmp/C:SAMPLE.EXE", "C:sample"}),
    CaseName<TitleCase>);
#endif

} // namespace
