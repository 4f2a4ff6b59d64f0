// The hexadecimal code notations a paste recognises: a prefix and a suffix
// around each code, and what may stand between two codes.
#include "vcl/controls/HexCodeNotation.h"

#include <array>
#include <cctype>

namespace {

struct TNotation {
    std::string_view prefix;   // its 'x' in either case
    std::string_view suffix;
    // Whether two codes may follow each other with nothing between them; bare
    // codes may not, or any run of letters and digits would count as codes.
    bool codesMayTouch;
};

constexpr std::array<TNotation, 5> notations{{
    {"0x", "", true},
    {"\\x", "", true},
    {"%", "", true},
    {"&#x", ";", true},
    {"", "", false},
}};

bool IsSeparator(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ',' || c == ';' || c == ':' || c == '-';
}

bool IsHexDigit(char c)
{
    return std::isxdigit(static_cast<unsigned char>(c)) != 0;
}

// Whether text at i starts with part, its letters in either case.
bool StartsWithAnyCase(std::string_view text, std::size_t i, std::string_view part)
{
    if (text.size() - i < part.size()) {
        return false;
    }
    for (std::size_t k = 0; k < part.size(); ++k) {
        if (std::tolower(static_cast<unsigned char>(text[i + k])) != part[k]) {
            return false;
        }
    }
    return true;
}

std::size_t SkipSeparators(std::string_view text, std::size_t i)
{
    while (i < text.size() && IsSeparator(text[i])) {
        ++i;
    }
    return i;
}

// Reads one code at i (prefix, two digits, suffix) into digits; the position
// after it, or nothing where no code of notation stands there.
std::optional<std::size_t> ReadCode(std::string_view text, std::size_t i, const TNotation& notation, std::string& digits)
{
    if (!StartsWithAnyCase(text, i, notation.prefix)) {
        return std::nullopt;
    }
    i += notation.prefix.size();
    if (text.size() - i < 2 || !IsHexDigit(text[i]) || !IsHexDigit(text[i + 1])) {
        return std::nullopt;
    }
    const std::size_t end = i + 2;
    if (end < text.size() && IsHexDigit(text[end])) {
        return std::nullopt;   // a longer number, no two-digit code
    }
    if (!StartsWithAnyCase(text, end, notation.suffix)) {
        return std::nullopt;
    }
    digits.append(text.substr(i, 2));
    return end + notation.suffix.size();
}

std::optional<std::string> DigitsIn(std::string_view text, const TNotation& notation)
{
    std::string digits;
    std::size_t i = SkipSeparators(text, 0);
    while (i < text.size()) {
        const std::optional<std::size_t> next = ReadCode(text, i, notation, digits);
        if (!next) {
            return std::nullopt;
        }
        i = SkipSeparators(text, *next);
        if (i == *next && i < text.size() && !notation.codesMayTouch) {
            return std::nullopt;
        }
    }
    if (digits.empty()) {
        return std::nullopt;
    }
    return digits;
}

} // namespace

std::optional<std::string> HexCodeDigits(std::string_view text)
{
    for (const TNotation& notation : notations) {
        if (std::optional<std::string> digits = DigitsIn(text, notation)) {
            return digits;
        }
    }
    return std::nullopt;
}
