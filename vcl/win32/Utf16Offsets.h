// Where the masked field's positions begin in the UTF-16 text that the system's
// edit control holds; no system header, so that it is tested on any platform.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The UTF-16 offset of each byte offset into utf8 (offsets ascending, each at
// the start of a character or at the end): a character of four UTF-8 bytes is
// two UTF-16 units, every other one is one.
std::vector<int> Utf16Offsets(std::string_view utf8, const std::vector<std::size_t>& byteOffsets);
