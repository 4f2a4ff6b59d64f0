// The text of a message box, which must show even a message that does not convert.
#pragma once

#include <string>
#include <string_view>

// The text as a message box shows it: UTF-8, with "〓" standing for each
// character that has no counterpart, so that even a broken message is shown.
std::string MessageBoxText(std::string_view cp932);
