// UTF-8 text split into Unicode code points, for typing it key by key.
#pragma once

#include <string>
#include <string_view>

namespace e2e {

// Throws std::invalid_argument on a malformed sequence.
std::u32string DecodeUtf8(std::string_view text);

}  // namespace e2e
