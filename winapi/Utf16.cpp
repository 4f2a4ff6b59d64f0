// UTF-8 <-> UTF-16 by the Unicode standard's rules, for any 16-bit unit type.
#include "winapi/Utf16.h"

#include "winapi/CodePage.h"
#include "winapi/CodePageFault.h"

namespace winapi {
namespace {

// Decodes one UTF-8 character at a time with StepUtf8 and stops at the first one that is not a
// character, naming its offset and whether the text ended inside it; a code point above U+FFFF
// becomes a surrogate pair, so U+1F600 gives above 0xF600, then 0xD83D and 0xDE00.
template <class Unit>
std::basic_string<Unit> ToUtf16(std::string_view utf8)
{
    static_assert(sizeof(Unit) == 2, "a UTF-16 unit is 16 bits wide");
    std::basic_string<Unit> utf16;
    // No character takes more UTF-16 units than UTF-8 bytes, so this reserve is enough.
    utf16.reserve(utf8.size());
    std::size_t offset = 0;
    while (offset < utf8.size()) {
        const Utf8Step step = StepUtf8(utf8, offset);
        if (step.kind != Utf8Step::Kind::Character) {
            throw CodePageError(DescribeUtf8Fault(utf8, offset, step.kind == Utf8Step::Kind::Truncated));
        }
        if (step.codePoint < 0x10000) {
            utf16 += static_cast<Unit>(step.codePoint);
        } else {
            const char32_t above = step.codePoint - 0x10000;
            utf16 += static_cast<Unit>(0xD800 + (above >> 10));
            utf16 += static_cast<Unit>(0xDC00 + (above & 0x3FF));
        }
        offset += step.length;
    }
    return utf16;
}

// The offset counts UTF-16 units, not bytes.
std::string UnpairedSurrogate(char32_t unit, std::size_t offset)
{
    return "UTF-16 text: surrogate 0x" + HexDigits(unit, 4) + " at offset " + std::to_string(offset) +
           " has no partner";
}

template <class Unit>
std::string FromUtf16(std::basic_string_view<Unit> utf16)
{
    static_assert(sizeof(Unit) == 2, "a UTF-16 unit is 16 bits wide");
    std::string utf8;
    utf8.reserve(utf16.size());
    for (std::size_t i = 0; i < utf16.size(); ++i) {
        // Going through char16_t reads wchar_t and char16_t units alike as 0 to 0xFFFF.
        const char32_t unit = static_cast<char16_t>(utf16[i]);
        if (unit >= 0xDC00 && unit <= 0xDFFF) {
            throw CodePageError(UnpairedSurrogate(unit, i));
        }
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            // A high surrogate at the end reads its partner as 0, which fails the range check
            // below.
            const char32_t low = i + 1 < utf16.size() ? static_cast<char16_t>(utf16[i + 1]) : 0;
            if (low < 0xDC00 || low > 0xDFFF) {
                throw CodePageError(UnpairedSurrogate(unit, i));
            }
            // Rebuilds the code point, so 0xD83D 0xDE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // U+1F600; the extra step skips the low unit.
            AppendUtf8(utf8, 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00));
            ++i;
        } else {
            AppendUtf8(utf8, unit);
        }
    }
    return utf8;
}

} // namespace

std::u16string Utf8ToUtf16(std::string_view utf8)
{
    return ToUtf16<char16_t>(utf8);
}

std::string Utf16ToUtf8(std::u16string_view utf16)
{
    return FromUtf16(utf16);
}

#ifdef _WIN32
std::wstring Utf8ToWide(std::string_view utf8)
{
    return ToUtf16<wchar_t>(utf8);
}

std::string WideToUtf8(std::wstring_view wide)
{
    return FromUtf16(wide);
}
#endif

} // namespace winapi
