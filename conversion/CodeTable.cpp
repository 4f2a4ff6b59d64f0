// The code table, made by rule or from the lines handed to it.
#include "conversion/CodeTable.h"

#include <utility>

namespace {

constexpr int kFirstCode = 0x20;

std::vector<std::string> PrintableKeys()
{
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::vector<std::string> keys;
    keys.reserve(TCodeTable::PrintableCount);
    for (int code = kFirstCode; code < kFirstCode + TCodeTable::PrintableCount; ++code) {
        // Each key is the code's two lower-case hexadecimal digits, high one first: for the last
        // code, 0x7E = 126, 126 / 16 = 7 gives '7' and 126 % 16 = 14 gives 'e', so "7e".
        keys.push_back({kHexDigits[code / 16], kHexDigits[code % 16]});
    }
    return keys;
}

std::vector<std::string> PrintableChars()
{
    std::vector<std::string> chars;
    chars.reserve(TCodeTable::PrintableCount);
    for (int code = kFirstCode; code < kFirstCode + TCodeTable::PrintableCount; ++code) {
        // Each character row is the code itself as one byte, so row 0 is a space.
        chars.emplace_back(1, static_cast<char>(code));
    }
    return chars;
}

} // namespace

// The rule-made lists go through the same constructor as lines handed in.
TCodeTable::TCodeTable() : TCodeTable(PrintableKeys(), PrintableChars()) {}

TCodeTable::TCodeTable(std::vector<std::string> keyLines, std::vector<std::string> charLines)
    : Keys(std::move(keyLines)), Chars(std::move(charLines))
{
}
