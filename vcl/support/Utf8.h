// Small UTF-8 helpers shared by the form-resource reader, the application title
// and the masked field: checking bytes, writing one code point, stepping over one.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The offset of the first byte that does not start a well-formed UTF-8 sequence
// (overlong forms, surrogates and code points past U+10FFFF count as malformed),
// or std::string_view::npos when the whole text is well-formed.
std::size_t FindInvalidUtf8(std::string_view bytes);

// Whether codePoint is a Unicode scalar value: at most U+10FFFF and no surrogate.
bool IsUnicodeScalar(char32_t codePoint);

// Appends the UTF-8 form of codePoint, which must be a Unicode scalar value.
void AppendUtf8(std::string& out, char32_t codePoint);

// The length of the sequence that lead starts, as its high bits announce it (1
// to 6); 1 for a byte that starts none, so that a walk over broken text goes on.
std::size_t Utf8LeadLength(char lead);

// The characters of well-formed text: its bytes that start a sequence.
std::size_t Utf8CharCount(std::string_view text);
// Where character number characters begins in text (its size past the end).
std::size_t Utf8ByteOffset(std::string_view text, std::size_t characters);
