// How code page 932 text divides into characters, for every scan that must never
// stop inside a double-byte character.
#pragma once

#include <cstddef>
#include <string_view>

namespace winapi {

// The byte length of the character at index (which must lie inside text): 2 for a
// lead byte with a byte after it, else 1, so that a lead byte cut off at the end of
// the text counts as a character of its own and every scan still moves on.
std::size_t Cp932CharLength(std::string_view text, std::size_t index);

} // namespace winapi
