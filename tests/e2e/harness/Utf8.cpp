// A strict UTF-8 decoder: the harness types only what it can decode exactly.
#include "tests/e2e/harness/Utf8.h"

#include <stdexcept>

namespace e2e {
namespace {

// The number of bytes of a sequence from its lead byte, and the lead byte's payload bits.
int SequenceLength(unsigned char lead)
{
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xe0) == 0xc0) {
        return 2;
    }
    if ((lead & 0xf0) == 0xe0) {
        return 3;
    }
    if ((lead & 0xf8) == 0xf0) {
        return 4;
    }
    return 0;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text)
{
    std::u32string codePoints;
    for (std::size_t i = 0; i < text.size();) {
        auto lead = static_cast<unsigned char>(text[i]);
        int length = SequenceLength(lead);
        if (length == 0 || i + length > text.size()) {
            throw std::invalid_argument("malformed UTF-8 at byte " + std::to_string(i));
        }
        char32_t codePoint = length == 1 ? lead : lead & (0x7f >> length);
        for (int k = 1; k < length; ++k) {
            auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xc0) != 0x80) {
                throw std::invalid_argument("malformed UTF-8 at byte " + std::to_string(i + k));
            }
            codePoint = (codePoint << 6) | (next & 0x3f);
        }
        codePoints.push_back(codePoint);
        i += length;
    }
    return codePoints;
}

}  // namespace e2e
