// Code page 932 lower-casing and character classification, as the Windows
// functions of the same names behave for the Japanese ANSI code page.
#include "winapi/Windows.h"

namespace {

constexpr bool IsAsciiUpper(BYTE byte)
{
    return byte >= 'A' && byte <= 'Z';
}

constexpr bool IsAsciiLower(BYTE byte)
{
    return byte >= 'a' && byte <= 'z';
}

constexpr bool IsAsciiDigit(BYTE byte)
{
    return byte >= '0' && byte <= '9';
}

// Half-width katakana letters and marks, one byte each in code page 932.
constexpr bool IsHalfWidthKatakana(BYTE byte)
{
    return byte >= 0xA6 && byte <= 0xDF;
}

constexpr bool IsCp932LeadByte(BYTE byte)
{
    return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

} // namespace

DWORD CharLowerBuffA(LPSTR lpsz, DWORD cchLength)
{
    if (lpsz == nullptr) {
        return 0;
    }
    for (DWORD i = 0; i < cchLength; ++i) {
        const auto byte = static_cast<BYTE>(lpsz[i]);
        if (IsCp932LeadByte(byte)) {
            // The next byte is this character's trail byte and keeps its value,
            // even when it looks like a capital letter. A lead byte with no
            // trail byte (the buffer's last byte) is left as it is.
            ++i;
        } else if (IsAsciiUpper(byte)) {
            lpsz[i] = static_cast<CHAR>(byte - 'A' + 'a');
        }
    }
    return cchLength;
}

BOOL IsDBCSLeadByteEx(UINT CodePage, BYTE TestChar)
{
    // Only the Japanese code page is known here; no byte leads in any other.
    if (CodePage != CP_ACP && CodePage != CP_SHIFTJIS) {
        return 0;
    }
    return IsCp932LeadByte(TestChar) ? 1 : 0;
}

BOOL IsCharAlphaNumericA(CHAR ch)
{
    const auto byte = static_cast<BYTE>(ch);
    const bool alphaNumeric =
        IsAsciiUpper(byte) || IsAsciiLower(byte) || IsAsciiDigit(byte) || IsHalfWidthKatakana(byte);
    return alphaNumeric ? 1 : 0;
}
