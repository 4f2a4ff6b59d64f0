// Conversion between code page 932 and UTF-8, through the platform's table for code
// page 932: the C library's iconv on Linux, the system's own on Windows.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace winapi {

// A text with bytes or characters that have no counterpart in the other encoding.
class CodePageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

std::string Cp932ToUtf8(std::string_view cp932);  // throws CodePageError
std::string Utf8ToCp932(std::string_view utf8);   // throws CodePageError

} // namespace winapi
