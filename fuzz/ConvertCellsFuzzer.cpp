// Fuzz target of the cell conversion with the printable table: any bytes of any
// length give a well-formed outcome that only the thirteen cells decide.
#include "conversion/ConvertCells.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr std::size_t kCellCount = 13;
constexpr std::size_t kFieldLength = 38;

void Check(bool holds)
{
    if (!holds) {
        __builtin_trap();
    }
}

bool IsBlank(char byte)
{
    return static_cast<unsigned char>(byte) <= 0x20;
}

std::optional<int> HexDigit(char byte)
{
    if (byte >= '0' && byte <= '9') {
        return byte - '0';
    }
    if (byte >= 'a' && byte <= 'f') {
        return byte - 'a' + 10;
    }
    if (byte >= 'A' && byte <= 'F') {
        return byte - 'A' + 10;
    }
    return std::nullopt;
}

// A second reading of the printable table, by the code's value rather than by
// row: cell index's result, or nothing when the cell is a single byte.
std::optional<std::string> ExpectedResult(std::string_view inputText, std::size_t index)
{
    const std::size_t start = index * 3;
    std::string_view cell = start < inputText.size() ? inputText.substr(start, 2) : std::string_view();
    while (!cell.empty() && IsBlank(cell.back())) {
        cell.remove_suffix(1);
    }
    while (!cell.empty() && IsBlank(cell.front())) {
        cell.remove_prefix(1);
    }
    if (cell.size() == 1) {
        return std::nullopt;
    }
    if (cell.empty()) {
        return std::string();
    }
    const auto high = HexDigit(cell[0]);
    const auto low = HexDigit(cell[1]);
    const int code = high && low ? *high * 16 + *low : 0;
    return code >= 0x20 && code <= 0x7E ? std::string(1, static_cast<char>(code))
                                        : std::string(TConversionOutcome::NoCharacterMark);
}

bool IsCellResult(const std::string& result)
{
    const bool printable = result.size() == 1 && result[0] >= 0x20 && result[0] <= 0x7E;
    return result.empty() || printable || result == TConversionOutcome::NoCharacterMark;
}

void CheckWellFormed(std::string_view inputText, const TConversionOutcome& outcome)
{
    std::string joined;
    bool anyShortCell = false;
    for (std::size_t index = 0; index < kCellCount; ++index) {
        anyShortCell = anyShortCell || !ExpectedResult(inputText, index);
    }
    Check(outcome.MissingCharacter() == anyShortCell);
    if (outcome.MissingCharacter()) {
        Check(outcome.Message() == TConversionOutcome::MissingCharacterText);
        Check(outcome.CellResults().empty());
        Check(outcome.ConvertedText().empty());
        return;
    }
    Check(outcome.Message().empty());
    Check(outcome.CellResults().size() == kCellCount);
    for (std::size_t index = 0; index < kCellCount; ++index) {
        const std::string& result = outcome.CellResults()[index];
        Check(IsCellResult(result));
        Check(result == *ExpectedResult(inputText, index));
        joined += result;
    }
    Check(outcome.ConvertedText() == joined);
    Check(joined.size() <= 2 * kCellCount);
}

// The same text with every byte that is never read changed: the separators and
// whatever lies past the field's 38 bytes (cut off, or one more appended).
std::string WithUnreadBytesChanged(std::string_view inputText)
{
    std::string changed(inputText);
    for (std::size_t position = 2; position < changed.size() && position < kFieldLength; position += 3) {
        changed[position] = static_cast<char>(~changed[position]);
    }
    if (changed.size() > kFieldLength) {
        changed.resize(kFieldLength + (changed.size() - kFieldLength) / 2);
        for (std::size_t position = kFieldLength; position < changed.size(); ++position) {
            changed[position] = static_cast<char>(~changed[position]);
        }
    } else if (changed.size() == kFieldLength) {
        changed += '4';
    }
    return changed;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view inputText(reinterpret_cast<const char*>(data), size);
    const TCodeTable table;
    const TConversionOutcome outcome = ConvertCells(inputText, table);
    CheckWellFormed(inputText, outcome);
    Check(ConvertCells(inputText, table) == outcome);
    Check(ConvertCells(WithUnreadBytesChanged(inputText), table) == outcome);
    return 0;
}
