// Code page 932 <-> UTF-8 over a table taken from glibc's iconv at build time: the
// converter where the C library has no code page 932 (Emscripten's), built on Linux
// too, where it is held to convert exactly as iconv does.
#pragma once

#include <string>
#include <string_view>

namespace winapi::table {

// As winapi::Cp932ToUtf8 and winapi::Utf8ToCp932 with glibc: the same texts, the
// same CodePageError messages.
std::string Cp932ToUtf8(std::string_view cp932);  // throws CodePageError
std::string Utf8ToCp932(std::string_view utf8);   // throws CodePageError

} // namespace winapi::table
