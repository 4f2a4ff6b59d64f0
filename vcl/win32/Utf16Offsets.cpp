// Counting UTF-16 units along a UTF-8 text.
#include "vcl/win32/Utf16Offsets.h"

#include "vcl/support/Utf8.h"

#include <algorithm>

std::vector<int> Utf16Offsets(std::string_view utf8, const std::vector<std::size_t>& byteOffsets)
{
    std::vector<int> offsets;
    offsets.reserve(byteOffsets.size());
    std::size_t byte = 0;
    int units = 0;
    // The offsets ascend, so byte and units carry on from the previous target in one pass; "a😀"
    // with target 5 gives 1 + 2 = 3 units.
    for (const std::size_t target : byteOffsets) {
        // A target past the text stops at its end.
        const std::size_t end = std::min(target, utf8.size());
        while (byte < end) {
            const std::size_t length = Utf8LeadLength(utf8[byte]);
            units += length == 4 ? 2 : 1;
            byte += length;
        }
        offsets.push_back(units);
    }
    return offsets;
}
