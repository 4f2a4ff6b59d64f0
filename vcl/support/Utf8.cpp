// Well-formedness checks and encoding of UTF-8, by the table of well-formed
// byte sequences in the Unicode standard.
#include "vcl/support/Utf8.h"

#include <algorithm>

namespace {

// Only the second byte's range depends on the lead; every later byte must be 0x80 to 0xBF.
struct TSequenceRule {
    std::size_t length;        // 0 when the byte cannot start a sequence
    unsigned secondLow;        // the second byte's range narrows for some leads,
    unsigned secondHigh;       // which is what rules out overlongs and surrogates
};

// Continuation bytes 0x80 to 0xBF, the overlong leads 0xC0 and 0xC1, and 0xF5 to 0xFF get length
// 0. E0 needs A0 to BF (nothing below U+0800), ED needs 80 to 9F (no surrogates), F0 needs 90 to
// BF (nothing below U+10000), and F4 needs 80 to 8F (nothing past U+10FFFF).
TSequenceRule RuleForLead(unsigned char lead)
{
    if (lead < 0x80) {
        return {1, 0, 0};
    }
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, 0x80, 0xBF};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return {3, lead == 0xE0 ? 0xA0u : 0x80u, lead == 0xED ? 0x9Fu : 0xBFu};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return {4, lead == 0xF0 ? 0x90u : 0x80u, lead == 0xF4 ? 0x8Fu : 0xBFu};
    }
    return {0, 0, 0};
}

bool InRange(unsigned byte, unsigned low, unsigned high)
{
    return byte >= low && byte <= high;
}

// The length of the well-formed sequence at bytes[start], or 0 if there is none.
std::size_t SequenceLength(std::string_view bytes, std::size_t start)
{
    const TSequenceRule rule = RuleForLead(static_cast<unsigned char>(bytes[start]));
    // The caller keeps start below the size, so the subtraction cannot wrap; a sequence cut off by
    // the end of the text gives 0.
    if (rule.length == 0 || bytes.size() - start < rule.length) {
        return 0;
    }
    for (std::size_t i = 1; i < rule.length; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[start + i]);
        // For E0 80 80 the second byte 0x80 is below 0xA0, so the result is 0.
        const bool fits = i == 1 ? InRange(byte, rule.secondLow, rule.secondHigh) : InRange(byte, 0x80, 0xBF);
        if (!fits) {
            return 0;
        }
    }
    return rule.length;
}

} // namespace

// The walk goes sequence by sequence, never byte by byte, so a continuation byte is valid only
// inside the sequence its lead began; empty text gives npos.
std::size_t FindInvalidUtf8(std::string_view bytes)
{
    std::size_t position = 0;
    while (position < bytes.size()) {
        const std::size_t length = SequenceLength(bytes, position);
        if (length == 0) {
            return position;
        }
        position += length;
    }
    return std::string_view::npos;
}

bool IsUnicodeScalar(char32_t codePoint)
{
    return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// The scalar is not checked here. U+00E9 gives 0xC0|(0xE9>>6) = C3 and 0x80|(0xE9&0x3F) = A9.
void AppendUtf8(std::string& out, char32_t codePoint)
{
    const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
    if (codePoint < 0x80) {
        out += byte(codePoint);
    } else if (codePoint < 0x800) {
        out += byte(0xC0 | (codePoint >> 6));
        out += byte(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += byte(0xE0 | (codePoint >> 12));
        out += byte(0x80 | ((codePoint >> 6) & 0x3F));
        out += byte(0x80 | (codePoint & 0x3F));
    } else {
        out += byte(0xF0 | (codePoint >> 18));
        out += byte(0x80 | ((codePoint >> 12) & 0x3F));
        out += byte(0x80 | ((codePoint >> 6) & 0x3F));
        out += byte(0x80 | (codePoint & 0x3F));
    }
}

std::size_t Utf8LeadLength(char lead)
{
    const auto byte = static_cast<unsigned char>(lead);
    if ((byte & 0xC0) != 0xC0) {
        return 1;   // ASCII, or a continuation byte out of place
    }
    std::size_t length = 2;
    // Each further set bit below the top two adds a byte: 0xE3 has 0x20 set and 0x10 clear, giving
    // 3. Stopping after 0x04 caps 0xFC to 0xFF at 6.
    for (unsigned bit = 0x20; bit >= 0x04 && (byte & bit) != 0; bit >>= 1) {
        ++length;
    }
    return length;
}

std::size_t Utf8CharCount(std::string_view text)
{
    std::size_t count = 0;
    for (const char byte : text) {
        // Only bytes of the form 10xxxxxx are skipped.
        count += (static_cast<unsigned char>(byte) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

std::size_t Utf8ByteOffset(std::string_view text, std::size_t characters)
{
    std::size_t offset = 0;
    // The size check stops reading past the end. The min clamps an offset that a truncated last
    // sequence pushed past the size.
    for (std::size_t i = 0; i < characters && offset < text.size(); ++i) {
        offset += Utf8LeadLength(text[offset]);
    }
    return std::min(offset, text.size());
}
