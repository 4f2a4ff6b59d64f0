// Cut, trim, lower-case and check the thirteen cells, then look each one up by
// going through all the rows 0 to 99 of the code table.
#include "conversion/ConvertCells.h"

#include "winapi/Windows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

namespace {

constexpr std::size_t kCellWidth = 2;
constexpr std::size_t kCellStride = 3;     // a cell and the separator after it
constexpr std::size_t kScannedRows = 100;  // more than the table's rows, which read as empty past its end

// A cell's bytes, two at most, kept in place so that no cell needs the heap.
struct TCell {
    char bytes[kCellWidth] = {};
    std::size_t length = 0;

    std::string_view Text() const { return {bytes, length}; }
};

bool IsBlank(char byte)
{
    return static_cast<unsigned char>(byte) <= 0x20;
}

void CutCell(TCell& cell, std::string_view inputText, std::size_t index)
{
    for (std::size_t position = index * kCellStride;
         cell.length < kCellWidth && position < inputText.size(); ++position) {
        cell.bytes[cell.length++] = inputText[position];
    }
}

void TrimCell(TCell& cell)
{
    while (cell.length > 0 && IsBlank(cell.bytes[cell.length - 1])) {
        --cell.length;
    }
    std::size_t leading = 0;
    while (leading < cell.length && IsBlank(cell.bytes[leading])) {
        ++leading;
    }
    for (std::size_t i = leading; i < cell.length; ++i) {
        cell.bytes[i - leading] = cell.bytes[i];
    }
    cell.length -= leading;
}

// The cell as the check and the look-up see it: cut, trimmed and lower-cased.
void PrepareCell(TCell& cell, std::string_view inputText, std::size_t index)
{
    CutCell(cell, inputText, index);
    TrimCell(cell);
    CharLowerBuffA(cell.bytes, static_cast<DWORD>(cell.length));
}

// A text of up to three bytes as one number made of its length and its bytes, so
// that comparing two such texts is comparing two numbers. Longer texts all get
// kLongText and are compared byte by byte.
constexpr std::uint32_t kLongText = 0xFFFFFFFF;

std::uint32_t ShortForm(std::string_view text)
{
    if (text.size() > 3) {
        return kLongText;
    }
    std::uint32_t form = static_cast<std::uint32_t>(text.size()) << 24;
    for (std::size_t i = 0; i < text.size(); ++i) {
        form |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << (8 * i);
    }
    return form;
}

// The keys of the scanned rows in short form, read once for all the cells.
using TKeyForms = std::array<std::uint32_t, kScannedRows>;

TKeyForms KeyForms(const TCodeTable& table)
{
    TKeyForms forms;
    for (std::size_t row = 0; row < forms.size(); ++row) {
        forms[row] = ShortForm(table.Keys[static_cast<std::ptrdiff_t>(row)]);
    }
    return forms;
}

// The first row from row on whose key has the given short form, or kScannedRows.
std::size_t NextRowWithForm(const TKeyForms& keyForms, std::uint32_t form, std::size_t row)
{
    const auto from = keyForms.begin() + static_cast<std::ptrdiff_t>(row);
    return static_cast<std::size_t>(std::find(from, keyForms.end(), form) - keyForms.begin());
}

// Every row is compared, also after a match, with the cell's text as it is by
// then; with a table of other rows a chain of matches can take effect. The
// result is a view of the cell, of a row's character or of the mark.
std::string_view LookUp(std::string_view cellText, const TCodeTable& table, const TKeyForms& keyForms)
{
    std::string_view text = cellText;
    std::uint32_t form = ShortForm(text);
    for (std::size_t row = NextRowWithForm(keyForms, form, 0); row < keyForms.size();
         row = NextRowWithForm(keyForms, form, row + 1)) {
        const auto tableRow = static_cast<std::ptrdiff_t>(row);
        if (form != kLongText || text == table.Keys[tableRow]) {
            text = table.Chars[tableRow];
            form = ShortForm(text);
        }
    }
    return text.size() == kCellWidth ? TConversionOutcome::NoCharacterMark : text;
}

using TCells = std::array<TCell, TConversionOutcome::CellCount>;

bool AnyCellOfLength(const TCells& cells, std::size_t length)
{
    return std::any_of(cells.begin(), cells.end(), [length](const TCell& cell) { return cell.length == length; });
}

// Only the two-byte cells are looked up; an empty cell's result stays empty.
void LookUpCells(const TCells& cells, const TCodeTable& table, TConversionOutcome::TCellResults& results)
{
    const TKeyForms keyForms = KeyForms(table);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (cells[index].length == kCellWidth) {
            results[index].assign(LookUp(cells[index].Text(), table, keyForms));
        }
    }
}

} // namespace

TConversionOutcome ConvertCells(std::string_view inputText, const TCodeTable& table)
{
    TCells cells;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        PrepareCell(cells[index], inputText, index);
    }
    if (AnyCellOfLength(cells, 1)) {
        return TConversionOutcome::MissingCharacterFailure();
    }
    TConversionOutcome::TCellResults results;
    if (AnyCellOfLength(cells, kCellWidth)) {
        LookUpCells(cells, table, results);
    }
    return TConversionOutcome::Converted(std::move(results));
}
