// What the code page conversions of every platform share: the UTF-8 step, its
// writing, and the messages that name the offset of the first byte or character
// with no counterpart.
#include "winapi/CodePageFault.h"

namespace winapi {

// Precondition offset < text.size(); a byte below 0x80 is a whole character of length 1.
Utf8Step StepUtf8(std::string_view text, std::size_t offset)
{
    const auto lead = static_cast<unsigned char>(text[offset]);
    if (lead < 0x80) {
        return {Utf8Step::Kind::Character, lead, 1};
    }
    // The second byte's range narrows for some leads: that is what rules out
    // overlong forms, surrogates and code points past U+10FFFF.
    std::size_t length = 0;
    unsigned secondLow = 0x80;
    unsigned secondHigh = 0xBF;
    // Leads 0xC0, 0xC1, 0x80 to 0xBF and 0xF5 to 0xFF fall to Invalid.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 needs a second byte from A0 to BF, ED one from 80 to 9F; F0 needs 90 to BF, F4 80 to
        // 8F.
        secondLow = lead == 0xE0 ? 0xA0 : 0x80;
        secondHigh = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        secondLow = lead == 0xF0 ? 0x90 : 0x80;
        secondHigh = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return {Utf8Step::Kind::Invalid, 0, 0};
    }
    // 0x7F >> length keeps the lead's payload bits: 0x1F for length 2, 0x0F for 3, 0x07 for 4.
    char32_t codePoint = lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        // Truncated only when the bytes so far fit: "E2 82" at the end is Truncated, "E2 41"
        // Invalid.
        if (offset + i >= text.size()) {
            return {Utf8Step::Kind::Truncated, 0, 0};
        }
        const auto next = static_cast<unsigned char>(text[offset + i]);
        const bool fits = i == 1 ? next >= secondLow && next <= secondHigh : next >= 0x80 && next <= 0xBF;
        if (!fits) {
            return {Utf8Step::Kind::Invalid, 0, 0};
        }
        // E2 82 AC: 2, then (2 << 6) | 0x02 = 0x82, then (0x82 << 6) | 0x2C = 0x20AC.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    return {Utf8Step::Kind::Character, codePoint, length};
}

void AppendUtf8(std::string& out, char32_t codePoint)
{
    // The range picks the byte count; codePoint is not checked against the header's rule.
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string HexDigits(char32_t value, std::size_t minimum)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    // Digits are prepended lowest first until the value is used up and minimum is reached: 0x41
    // with minimum 4 gives "0041", and 0 with minimum 0 gives an empty text.
    for (; value != 0 || text.size() < minimum; value >>= 4) {
        text.insert(text.begin(), digits[value & 0xF]);
    }
    return text;
}

std::string HexByte(unsigned char byte)
{
    return "0x" + HexDigits(byte, 2);
}

std::string DescribeCp932Fault(std::string_view input, std::size_t offset, bool endsInside)
{
    const std::string where = " at offset " + std::to_string(offset);
    // An offset at or past the end counts as ending inside, so input[offset] is read only inside
    // the text.
    if (endsInside || offset >= input.size()) {
        return "code page 932 text ends inside a double-byte character" + where;
    }
    return "code page 932 text: byte " + HexByte(static_cast<unsigned char>(input[offset])) + where +
           " has no UTF-8 form";
}

std::string DescribeUtf8Fault(std::string_view input, std::size_t offset, bool endsInside)
{
    const std::string where = " at offset " + std::to_string(offset);
    if (endsInside || offset >= input.size()) {
        return "UTF-8 text ends inside a character" + where;
    }
    // Stepping again tells a well-formed character that code page 932 lacks from a bad byte; any
    // step other than Character is reported as an invalid byte.
    const Utf8Step step = StepUtf8(input, offset);
    if (step.kind == Utf8Step::Kind::Character) {
        return "UTF-8 text: character U+" + HexDigits(step.codePoint, 4) + where + " has no code page 932 form";
    }
    return "UTF-8 text: invalid byte " + HexByte(static_cast<unsigned char>(input[offset])) + where;
}

} // namespace winapi
