// Texts between the class library's UTF-8 and the UTF-16 of the system's ...W functions.
#pragma once

#include <string>
#include <string_view>

// Malformed input turns into U+FFFD, as the system converts it; neither throws.
std::wstring WideText(std::string_view utf8);
std::string Utf8Text(std::wstring_view utf16);
