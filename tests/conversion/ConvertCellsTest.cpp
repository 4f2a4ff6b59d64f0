// Tests of the cell conversion: the printable table's codes, the missing-character
// failure, what is never read, and the full row scan with tables of other rows.
#include "conversion/ConvertCells.h"
#include "tests/CaseName.h"
#include "winapi/CodePage.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Written as the user reads them; the code page converter gives their code page 932 bytes.
const std::string kMark = winapi::Utf8ToCp932("■");
// Compared byte for byte with the outcome's message, so it must be in the same code page.
const std::string kMissingCharacter = winapi::Utf8ToCp932("どこか一文字不足");

// The masked field's text: the given cells, then empty ones, joined by separators.
std::string FieldText(std::vector<std::string> cells, char separator = ':')
{
    // Pads with two spaces to thirteen cells and drops any past thirteen; with two-byte cells the
    // result is 13 × 2 + 12 = 38 bytes.
    cells.resize(13, "  ");
    std::string text = cells[0];
    for (std::size_t i = 1; i < cells.size(); ++i) {
        text += separator + cells[i];
    }
    return text;
}

// The thirteen cell results: the given ones, then empty ones.
std::vector<std::string> Results(std::vector<std::string> results)
{
    // New results are empty strings, the outcome of an all-blank cell.
    results.resize(13);
    return results;
}

std::vector<std::string> Lines(int count, const std::string& line)
{
    return std::vector<std::string>(static_cast<std::size_t>(count), line);
}

std::vector<std::string> Repeated(const std::string& text)
{
    return Lines(13, text);
}

struct Conversion {
    std::string name;
    std::string inputText;
    // Left as none, the test expects the failure: its message, no cell results and an empty
    // converted text.
    std::optional<std::vector<std::string>> cellResults;  // none: the missing-character failure
    // Defaults to the printable table, rows 0x20 to 0x7E; FullScan passes tables of its own.
    TCodeTable table = TCodeTable();
};

void PrintTo(const Conversion& c, std::ostream* os)
{
    *os << c.name;
}

std::string Joined(const std::vector<std::string>& parts)
{
    std::string text;
    for (const std::string& part : parts) {
        text += part;
    }
    return text;
}

class ConvertCellsTest : public testing::TestWithParam<Conversion> {};

TEST_P(ConvertCellsTest, GivesTheOutcome)
{
    const Conversion& c = GetParam();
    const TConversionOutcome outcome = ConvertCells(c.inputText, c.table);
    if (!c.cellResults) {
        EXPECT_TRUE(outcome.MissingCharacter());
        EXPECT_EQ(outcome.Message(), kMissingCharacter);
        EXPECT_TRUE(outcome.CellResults().empty());
        EXPECT_EQ(outcome.ConvertedText(), "");
        return;
    }
    EXPECT_FALSE(outcome.MissingCharacter());
    EXPECT_EQ(outcome.Message(), "");
    // Copied into a vector so that it compares with the expected vector in one check.
    const std::vector<std::string> results(outcome.CellResults().begin(), outcome.CellResults().end());
    EXPECT_EQ(results, *c.cellResults);
    // The converted text must be the concatenation of the cell results, with empty cells adding
    // nothing.
    EXPECT_EQ(outcome.ConvertedText(), Joined(*c.cellResults));
}

INSTANTIATE_TEST_SUITE_P(PrintableTable, ConvertCellsTest, testing::Values(
    Conversion{"untouched_field", FieldText({}), Results({})},
    Conversion{"empty_cell_leaves_no_gap", FieldText({"48", "49", "  ", "21", "7e", "7F"}),
               Results({"H", "I", "", "!", "~", kMark})},
    Conversion{"capitals_are_lowered", FieldText({"4A", "4a", "6A", "7E", "Ff"}),
               Results({"J", "J", "j", "~", kMark})},
    Conversion{"space_code_stays", FieldText({"41", "20", "42"}), Results({"A", " ", "B"})},
    Conversion{"quote_backslash_colon", FieldText({"22", "5c", "3a", "27", "60"}),
               Results({"\"", "\\", ":", "'", "`"})},
    Conversion{"codes_with_no_character", FieldText({"7f", "00", "1f", "zz", "g1", "ff", "80", "0x"}),
               Results({kMark, kMark, kMark, kMark, kMark, kMark, kMark, kMark})},
    Conversion{"thirteen_marks", FieldText(Repeated("ff")), Repeated(kMark)},
    Conversion{"thirteen_characters", FieldText(Repeated("7e")), Repeated("~")},
    Conversion{"double_byte_cell_is_marked", FieldText({"\x83\x41", "\x81\xA1", "\xFF\xFF", "4\x7F"}),
               Results({kMark, kMark, kMark, kMark})},
    Conversion{"control_bytes_are_trimmed", FieldText({"\t\n", std::string("\0\0", 2), "\x01\x20"}),
               Results({})}),
    CaseName<Conversion>);

// Each text has a cell that trims to a single byte, which makes the whole conversion fail however
// many cells are good.
INSTANTIATE_TEST_SUITE_P(MissingCharacter, ConvertCellsTest, testing::Values(
    Conversion{"digit_then_space", FieldText({"41", "42", "43", "44", "4 "}), std::nullopt},
    Conversion{"space_then_digit", FieldText({" 4", "zz", "zz"}), std::nullopt},
    Conversion{"in_the_last_cell", FieldText({"41", "41", "41", "41", "41", "41", "41", "41", "41", "41", "41", "41", "4 "}),
               std::nullopt},
    Conversion{"two_short_cells", FieldText({"4 ", "41", " 7"}), std::nullopt},
    Conversion{"control_byte_beside_digit", FieldText({"\x01" "A"}), std::nullopt},
    Conversion{"lead_byte_alone", FieldText({"\x81 "}), std::nullopt},
    Conversion{"text_ends_inside_cell_13", FieldText({}).substr(0, 36) + "4", std::nullopt}),
    CaseName<Conversion>);

INSTANTIATE_TEST_SUITE_P(AnyLength, ConvertCellsTest, testing::Values(
    Conversion{"empty_text", "", Results({})},
    Conversion{"one_byte_text", "4", std::nullopt},
    Conversion{"first_cell_only", "4a", Results({"J"})},
    Conversion{"text_ends_before_cell_13", FieldText(Repeated("41")).substr(0, 36), Results(Lines(12, "A"))},
    Conversion{"digit_separators_beside_empty_cells", FieldText({"41", "42", "43"}, '4'), Results({"A", "B", "C"})},
    Conversion{"lead_byte_separators", FieldText(Repeated("6A"), '\x81'), Repeated("j")},
    Conversion{"null_separators", FieldText({"  ", "7e"}, '\0'), Results({"", "~"})},
    Conversion{"bytes_past_38_are_not_read", FieldText({"48"}) + "4" + std::string(5000, 'Z'), Results({"H"})}),
    CaseName<Conversion>);

// Tables of other rows, where a match does not end the scan: the cell's new
// text meets the later rows' keys, and rows 95 to 99 are read as well.
std::vector<std::string> WithLast(std::vector<std::string> lines, const std::string& last)
{
    // The list must not be empty; both callers pass 100 or 101 lines.
    lines.back() = last;
    return lines;
}

INSTANTIATE_TEST_SUITE_P(FullScan, ConvertCellsTest, testing::Values(
    Conversion{"chain_to_one_byte", FieldText({"ab", "AB", "cd", "zz"}), Results({"x", "x", "x", "q"}),
               TCodeTable({"ab", "zz", "cd"}, {"cd", "q", "x"})},
    Conversion{"chain_ending_two_bytes_long", FieldText({"ab"}), Results({kMark}),
               TCodeTable({"ab"}, {"cd"})},
    Conversion{"earlier_rows_are_not_met_again", FieldText({"ab"}), Results({kMark}),
               TCodeTable({"cd", "ab"}, {"x", "cd"})},
    Conversion{"row_99_is_scanned", FieldText({"qq"}), Results({"Q"}),
               TCodeTable(WithLast(Lines(100, "--"), "qq"), WithLast(Lines(100, "-"), "Q"))},
    Conversion{"row_100_is_not", FieldText({"qq"}), Results({kMark}),
               TCodeTable(WithLast(Lines(101, "--"), "qq"), WithLast(Lines(101, "-"), "Q"))},
    Conversion{"emptied_cell_meets_rows_past_the_keys", FieldText({"ab"}), Results({"y"}),
               TCodeTable({"ab"}, {"", "y"})},
    Conversion{"longer_character_is_kept", FieldText({"ab"}), Results({"xyz"}),
               TCodeTable({"ab"}, {"xyz"})},
    Conversion{"long_texts_compare_in_full", FieldText({"ab"}), Results({"!"}),
               TCodeTable({"ab", "long", "wxyz"}, {"wxyz", "no", "!"})},
    Conversion{"keys_compare_with_case", FieldText({"AB"}), Results({kMark}),
               TCodeTable({"AB"}, {"x"})},
    Conversion{"trail_byte_is_not_lowered", FieldText({"\x83\x41", "\x83\x61"}), Results({"k", kMark}),
               TCodeTable({"\x83\x41"}, {"k"})},
    Conversion{"empty_table_marks_every_code", FieldText({"41"}), Results({kMark}),
               TCodeTable({}, {})}),
    CaseName<Conversion>);

// Repeated calls with the same table and text compare equal, so the conversion keeps no state
// between calls.
TEST(ConvertCells, TwoCallsGiveTheSameOutcome)
{
    const TCodeTable table;
    const std::string text = FieldText({"48", "ff", "  ", "7E"});
    EXPECT_EQ(ConvertCells(text, table), ConvertCells(text, table));
    // The blank third cell adds nothing between the mark and the tilde.
    EXPECT_EQ(ConvertCells(text, table).ConvertedText(), "H" + kMark + "~");
}

} // namespace
