// The one crossing between the program's texts (code page 932) and the
// toolkit's (UTF-8): everything handed to a peer and everything it hands back.
#pragma once

#include <string>
#include <string_view>

// Both throw Exception with a clear message for a text that has no counterpart.
std::string ToDisplayText(std::string_view cp932);
std::string FromDisplayText(std::string_view utf8);
