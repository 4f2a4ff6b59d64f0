// UTF-8 <-> UTF-16, for the texts that meet the system's wide-character (W)
// functions on Windows. Written by us, so that it works and is tested on Linux too.
#pragma once

#include <string>
#include <string_view>

namespace winapi {

// Throw CodePageError: for malformed UTF-8 with the message of Utf8ToCp932
// ("UTF-8 text: invalid byte 0xFF at offset 1"), for a surrogate without its
// partner naming the offset in UTF-16 units. Never a silent U+FFFD.
std::u16string Utf8ToUtf16(std::string_view utf8);
std::string Utf16ToUtf8(std::u16string_view utf16);

#ifdef _WIN32
// The same for wchar_t, which is a UTF-16 unit on Windows: what the W functions take.
std::wstring Utf8ToWide(std::string_view utf8);
std::string WideToUtf8(std::wstring_view wide);
#endif

} // namespace winapi
