// Tests of the code table: the rows made by rule and the rows handed to it.
#include "conversion/CodeTable.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <set>
#include <string>

namespace {

// One expected row: its index, which may lie outside the table, with the key and character read
// there.
struct Row {
    std::ptrdiff_t row;
    std::string key;
    std::string character;
};

// gtest prints a failing parameter as its row number only.
void PrintTo(const Row& c, std::ostream* os)
{
    *os << "row " << c.row;
}

class PrintableTableRow : public testing::TestWithParam<Row> {};

TEST_P(PrintableTableRow, ReadsBackAsStored)
{
    const TCodeTable table;
    // Indexes of -1 and 1 << 30 expect an empty string rather than a failure, so reads outside the
    // table must be safe to make.
    EXPECT_EQ(table.Keys[GetParam().row], GetParam().key);
    EXPECT_EQ(table.Chars[GetParam().row], GetParam().character);
}

INSTANTIATE_TEST_SUITE_P(RowsEasilyGotWrong, PrintableTableRow, testing::Values(
    Row{0, "20", " "}, Row{2, "22", "\""}, Row{7, "27", "'"}, Row{26, "3a", ":"},
    Row{33, "41", "A"}, Row{42, "4a", "J"}, Row{60, "5c", "\\"}, Row{64, "60", "`"},
    Row{65, "61", "a"}, Row{94, "7e", "~"},
    Row{95, "", ""}, Row{99, "", ""}, Row{100, "", ""}, Row{-1, "", ""}, Row{1 << 30, "", ""}),
    [](const testing::TestParamInfo<Row>& info) {
        const std::ptrdiff_t row = info.param.row;
        // gtest names may hold only letters, digits and underscores, so row -1 is named RowMinus1.
        return row < 0 ? "RowMinus" + std::to_string(-row) : "Row" + std::to_string(row);
    });

TEST(PrintableTable, EveryKeyIsItsCharacterInLowerCaseHexadecimal)
{
    const TCodeTable table;
    ASSERT_EQ(table.Keys.Count(), 95);
    ASSERT_EQ(table.Chars.Count(), 95);
    std::set<std::string> keys;
    for (std::ptrdiff_t row = 0; row < 95; ++row) {
        const std::string& key = table.Keys[row];
        const std::string& character = table.Chars[row];
        ASSERT_EQ(key.size(), 2u) << "row " << row;
        ASSERT_EQ(character.size(), 1u) << "row " << row;
        EXPECT_EQ(key.find_first_not_of("0123456789abcdef"), std::string::npos) << "row " << row;
        // Row 33's key "41" read as hexadecimal is 65, the code of "A" and 0x20 + 33, tying key,
        // character and row together.
        EXPECT_EQ(std::stoi(key, nullptr, 16), static_cast<unsigned char>(character[0])) << "row " << row;
        EXPECT_EQ(static_cast<unsigned char>(character[0]), 0x20 + row) << "row " << row;
        keys.insert(key);
    }
    // The set keeps one copy of each key, so 95 entries prove no two rows share a key.
    EXPECT_EQ(keys.size(), 95u);
}

TEST(PrintableTable, HasNoKeyForCapitalsOrUnprintableCodes)
{
    const TCodeTable table;
    // "4A" tests the case of keys; the others are codes outside 0x20 to 0x7E. Rows 95 to 99 are
    // read too and must be empty.
    for (const std::string notAKey : {"4A", "7F", "7f", "1f", "00", "80", "ff"}) {
        for (std::ptrdiff_t row = 0; row < 100; ++row) {
            EXPECT_NE(table.Keys[row], notAKey) << "row " << row;
        }
    }
}

TEST(HandedInTable, KeepsEachLineExactlyAndEachListItsOwnLength)
{
    // The two lists keep their own lengths, three keys and four characters, and each line stays as
    // given, spaces and case included.
    const TCodeTable table({"ab", " cd ", "EF"}, {"x", "", "\t", "\x81\xA1"});
    EXPECT_EQ(table.Keys.Count(), 3);
    EXPECT_EQ(table.Chars.Count(), 4);
    EXPECT_EQ(table.Keys[1], " cd ");
    EXPECT_EQ(table.Keys[2], "EF");
    EXPECT_EQ(table.Keys[3], "");
    EXPECT_EQ(table.Chars[1], "");
    EXPECT_EQ(table.Chars[2], "\t");
    EXPECT_EQ(table.Chars[3], "\x81\xA1");
    // One past the four characters reads as empty, like a row past the keys.
    EXPECT_EQ(table.Chars[4], "");
}

TEST(HandedInTable, MayBeEmpty)
{
    const TCodeTable table({}, {});
    EXPECT_EQ(table.Keys.Count(), 0);
    // An empty table still answers row 0, with an empty string.
    EXPECT_EQ(table.Keys[0], "");
    EXPECT_EQ(table.Chars[0], "");
}

} // namespace
