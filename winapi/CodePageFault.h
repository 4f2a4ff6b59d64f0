// The part of the code page conversions that every platform shares: the UTF-8
// step they read with and its writing, and the messages of CodePageError, so that
// a fault reads the same whichever converter found it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace winapi {

// One step through UTF-8 text: the character at an offset, or why there is none.
struct Utf8Step {
    enum class Kind {
        Character,   // a well-formed sequence of length bytes: codePoint
        Invalid,     // the byte at the offset starts no well-formed sequence
        Truncated,   // the text ends inside a sequence that was well-formed so far
    };
    Kind kind;
    char32_t codePoint;
    std::size_t length;
};

// The step at text[offset], which must lie inside text, by the Unicode standard's
// table of well-formed sequences (no overlong forms, surrogates or code points
// past U+10FFFF).
Utf8Step StepUtf8(std::string_view text, std::size_t offset);

// Appends the UTF-8 form of codePoint (at most U+10FFFF, no surrogate) to out.
void AppendUtf8(std::string& out, char32_t codePoint);

// Why input (code page 932) cannot be read at offset: it ends inside a double-byte
// character there, or the byte at offset has no counterpart.
std::string DescribeCp932Fault(std::string_view input, std::size_t offset, bool endsInside);

// Why input (UTF-8) cannot be read or written in code page 932 at offset: it ends
// inside a character, the byte there is invalid, or the character has no code page
// 932 form.
std::string DescribeUtf8Fault(std::string_view input, std::size_t offset, bool endsInside);

// "0x81": a byte as the messages show it.
std::string HexByte(unsigned char byte);

// value in upper-case hexadecimal, with leading zeros up to minimum digits: the
// messages' own, where printf's would be the only printf in the browser's module.
std::string HexDigits(char32_t value, std::size_t minimum);

} // namespace winapi
