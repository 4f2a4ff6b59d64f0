// Cut, trim, lower-case and check the thirteen cells, then look each one up by
// going through all the rows 0 to 99 of the code table.
#include "conversion/ConvertCells.h"

#include "winapi/Windows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace {

constexpr std::size_t kCellWidth = 2;
constexpr std::size_t kCellStride = 3;  // a cell and the separator after it
constexpr int kScannedRows = 100;       // more than the table's rows, which read as empty past its end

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

TCell CutCell(std::string_view inputText, std::size_t index)
{
    TCell cell;
    const std::size_t start = index * kCellStride;
    if (start < inputText.size()) {
        const std::string_view piece = inputText.substr(start, kCellWidth);
        std::copy(piece.begin(), piece.end(), cell.bytes);
        cell.length = piece.size();
    }
    return cell;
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
    std::copy(cell.bytes + leading, cell.bytes + cell.length, cell.bytes);
    cell.length -= leading;
}

// The cell as the check and the look-up see it: cut, trimmed and lower-cased.
TCell PrepareCell(std::string_view inputText, std::size_t index)
{
    TCell cell = CutCell(inputText, index);
    TrimCell(cell);
    CharLowerBuffA(cell.bytes, static_cast<DWORD>(cell.length));
    return cell;
}

// Every row is compared, also after a match, with the cell's text as it is by
// then; with a table of other rows a chain of matches can take effect.
std::string LookUp(std::string_view cellText, const TCodeTable& table)
{
    std::string_view text = cellText;
    for (int row = 0; row < kScannedRows; ++row) {
        if (text == table.Keys[row]) {
            text = table.Chars[row];
        }
    }
    return std::string(text.size() == kCellWidth ? TConversionOutcome::NoCharacterMark : text);
}

} // namespace

TConversionOutcome ConvertCells(std::string_view inputText, const TCodeTable& table)
{
    std::array<TCell, TConversionOutcome::CellCount> cells;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells[index] = PrepareCell(inputText, index);
    }
    const bool missingCharacter =
        std::any_of(cells.begin(), cells.end(), [](const TCell& cell) { return cell.length == 1; });
    if (missingCharacter) {
        return TConversionOutcome::MissingCharacterFailure();
    }
    TConversionOutcome::TCellResults results;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (cells[index].length == kCellWidth) {
            results[index] = LookUp(cells[index].Text(), table);
        }
    }
    return TConversionOutcome::Converted(std::move(results));
}
