// The few Windows system functions that the program relies on, written by us for
// every platform. Only code page 932 (Shift_JIS as Windows has it) is supported: it
// is the only ANSI code page this program ever runs in, whatever the system's is.
// On Windows these stand beside the system's functions of the same names, so a file
// never includes this header and the system's <windows.h> both.
#pragma once

#include <cstdint>

using BYTE = std::uint8_t;
using CHAR = char;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using BOOL = int;
using LPSTR = char*;

constexpr UINT CP_ACP = 0;
constexpr UINT CP_SHIFTJIS = 932;

// Lower-cases the cchLength bytes at lpsz in place by the rules of code page 932:
// "A" to "Z" become "a" to "z"; the trail byte of a double-byte character is never
// touched, and a lead byte that ends the buffer is left alone. Returns cchLength;
// the length never changes. A null lpsz changes nothing and gives 0.
DWORD CharLowerBuffA(LPSTR lpsz, DWORD cchLength);

// Whether TestChar starts a double-byte character in CodePage (CP_ACP or 932):
// 0x81 to 0x9F and 0xE0 to 0xFC. No byte leads in any other code page.
BOOL IsDBCSLeadByteEx(UINT CodePage, BYTE TestChar);

// Whether ch is a letter or a digit of code page 932: the ASCII letters and digits
// and the half-width katakana letters 0xA6 to 0xDF.
BOOL IsCharAlphaNumericA(CHAR ch);
