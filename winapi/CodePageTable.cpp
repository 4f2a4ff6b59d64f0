// Code page 932 <-> UTF-8 over the table that GenerateCp932Table.py takes from glibc's
// iconv: every code and character as iconv converts it, and every fault at the
// offset and with the message that CodePageIconv.cpp gives.
#include "winapi/CodePageTable.h"

#include "winapi/CodePage.h"
#include "winapi/CodePageFault.h"
#include "winapi/Cp932TableData.h"
#include "winapi/Windows.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

namespace winapi::table {
namespace {

// Both directions, by index: the character of each code (a single byte, or a lead
// byte and a trail byte) and the code that iconv writes for each character of the
// basic plane, the only one that has any.
struct Tables {
    static constexpr char16_t kNoCharacter = 0xFFFF;  // no code reads as U+FFFF
    static constexpr std::uint16_t kNoCode = 0xFFFF;  // 0xFF leads no code
    std::array<char16_t, 0x10000> characterOf;
    std::array<std::uint16_t, 0x10000> codeOf;

    Tables();
};

template <class Range, std::size_t count, class Value>
bool InRanges(const Range (&ranges)[count], Value value)
{
    return std::any_of(ranges, ranges + count,
                       [value](const Range& range) { return value >= range[0] && value <= range[1]; });
}

Tables::Tables()
{
    characterOf.fill(kNoCharacter);
    codeOf.fill(kNoCode);
    char16_t character = 0;
    const std::uint16_t* step = cp932::kSteps;
    for (const auto& run : cp932::kRuns) {
        for (std::uint16_t code = run[0]; code != run[0] + run[1]; ++code) {
            character = static_cast<char16_t>(character + *step++);
            characterOf[code] = character;
            if (!InRanges(cp932::kShadowed, code)) {
                codeOf[character] = code;
            }
        }
    }
    for (const cp932::OneWay& oneWay : cp932::kOneWay) {
        codeOf[oneWay.character] = oneWay.code;
    }
}

const Tables& TheTables()
{
    static const Tables tables;
    return tables;
}

// glibc's iconv takes a text for cut off inside a character whenever what is left
// of it is a lead byte of a form up to six bytes long (UTF-8's forms from before it
// ended at U+10FFFF too) with fewer continuation bytes after it than the form
// has, whether or not they could ever make a character.
bool EndsInsideForIconv(std::string_view rest)
{
    const auto lead = static_cast<unsigned char>(rest[0]);
    const std::size_t length = lead >= 0xFE   ? 0
                               : lead >= 0xFC ? 6
                               : lead >= 0xF8 ? 5
                               : lead >= 0xF0 ? 4
                               : lead >= 0xE0 ? 3
                               : lead >= 0xC2 ? 2
                                              : 0;
    return rest.size() < length && std::all_of(rest.begin() + 1, rest.end(), [](char byte) {
               return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
           });
}

} // namespace

std::string Cp932ToUtf8(std::string_view cp932)
{
    const Tables& tables = TheTables();
    std::string utf8;
    utf8.reserve(cp932.size() + cp932.size() / 2);
    for (std::size_t i = 0; i < cp932.size();) {
        const auto byte = static_cast<BYTE>(cp932[i]);
        const bool lead = IsDBCSLeadByteEx(CP_SHIFTJIS, byte) != 0;
        if (lead && i + 1 == cp932.size()) {
            throw CodePageError(DescribeCp932Fault(cp932, i, true));
        }
        const auto code = static_cast<std::uint16_t>(lead ? byte << 8 | static_cast<BYTE>(cp932[i + 1]) : byte);
        const char16_t character = tables.characterOf[code];
        if (character == Tables::kNoCharacter) {
            throw CodePageError(DescribeCp932Fault(cp932, i, false));
        }
        AppendUtf8(utf8, character);
        i += lead ? 2 : 1;
    }
    return utf8;
}

std::string Utf8ToCp932(std::string_view utf8)
{
    const Tables& tables = TheTables();
    std::string cp932;
    cp932.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        if (EndsInsideForIconv(utf8.substr(i))) {
            throw CodePageError(DescribeUtf8Fault(utf8, i, true));
        }
        const Utf8Step step = StepUtf8(utf8, i);
        if (step.kind != Utf8Step::Kind::Character) {
            throw CodePageError(DescribeUtf8Fault(utf8, i, false));
        }
        if (!InRanges(cp932::kDropped, step.codePoint)) {
            const std::uint16_t code = step.codePoint < 0x10000 ? tables.codeOf[step.codePoint] : Tables::kNoCode;
            if (code == Tables::kNoCode) {
                throw CodePageError(DescribeUtf8Fault(utf8, i, false));
            }
            if (code > 0xFF) {
                cp932 += static_cast<char>(code >> 8);
            }
            cp932 += static_cast<char>(code & 0xFF);
        }
        i += step.length;
    }
    return cp932;
}

} // namespace winapi::table
