// Code page 932 <-> UTF-8 through the C library's iconv. A byte or character
// with no counterpart is an error naming its offset, never a silent "?".
#include "winapi/CodePage.h"

#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <optional>

namespace winapi {
namespace {

constexpr const char* kCp932 = "CP932";
constexpr const char* kUtf8 = "UTF-8";

// Owns one iconv conversion descriptor, closed on every path out.
class IconvDescriptor {
public:
    IconvDescriptor(const char* to, const char* from) : descriptor_(iconv_open(to, from))
    {
        if (descriptor_ == reinterpret_cast<iconv_t>(-1)) {
            throw CodePageError(std::string("the C library's iconv cannot convert from ") + from + " to " + to);
        }
    }
    ~IconvDescriptor() { iconv_close(descriptor_); }
    IconvDescriptor(const IconvDescriptor&) = delete;
    IconvDescriptor& operator=(const IconvDescriptor&) = delete;

    iconv_t Get() const { return descriptor_; }

private:
    iconv_t descriptor_;
};

std::string HexByte(unsigned char byte)
{
    char text[8];
    std::snprintf(text, sizeof text, "0x%02X", static_cast<unsigned>(byte));
    return text;
}

// The code point of the well-formed UTF-8 sequence at the start of text, if it is one.
std::optional<char32_t> DecodeUtf8(std::string_view text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4 || text.size() < length) {
        return std::nullopt;
    }
    char32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[i]);
        if ((next & 0xC0) != 0x80) {
            return std::nullopt;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    if (codePoint < kSmallest[length] || surrogate || codePoint > 0x10FFFF) {
        return std::nullopt;
    }
    return codePoint;
}

std::string DescribeCp932Fault(std::string_view input, std::size_t offset, int error)
{
    const std::string where = " at offset " + std::to_string(offset);
    if (error == EINVAL || offset >= input.size()) {
        return "code page 932 text ends inside a double-byte character" + where;
    }
    return "code page 932 text: byte " + HexByte(static_cast<unsigned char>(input[offset])) + where +
           " has no UTF-8 form";
}

std::string DescribeUtf8Fault(std::string_view input, std::size_t offset, int error)
{
    const std::string where = " at offset " + std::to_string(offset);
    if (error == EINVAL || offset >= input.size()) {
        return "UTF-8 text ends inside a character" + where;
    }
    if (const auto codePoint = DecodeUtf8(input.substr(offset))) {
        char name[16];
        std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(*codePoint));
        return "UTF-8 text: character " + std::string(name) + where + " has no code page 932 form";
    }
    return "UTF-8 text: invalid byte " + HexByte(static_cast<unsigned char>(input[offset])) + where;
}

using FaultDescriber = std::string (*)(std::string_view input, std::size_t offset, int error);

std::string Convert(std::string_view input, const char* to, const char* from, FaultDescriber describe)
{
    const IconvDescriptor descriptor(to, from);
    // Either direction grows a text by at most half again (two bytes of code
    // page 932 become three of UTF-8); the buffer still grows if need be.
    std::string output(input.size() + input.size() / 2 + 4, '\0');
    char* in = const_cast<char*>(input.data());  // iconv's signature; it never writes the input
    std::size_t inLeft = input.size();
    std::size_t written = 0;
    bool done = false;
    while (!done) {
        char* out = output.data() + written;
        std::size_t outLeft = output.size() - written;
        // Once the input is used up, one call with no input ends any pending shift state.
        const bool flushing = inLeft == 0;
        const std::size_t result =
            iconv(descriptor.Get(), flushing ? nullptr : &in, flushing ? nullptr : &inLeft, &out, &outLeft);
        const int error = errno;
        written = static_cast<std::size_t>(out - output.data());
        if (result == static_cast<std::size_t>(-1) && error == E2BIG) {
            output.resize(output.size() * 2);
        } else if (result == static_cast<std::size_t>(-1)) {
            throw CodePageError(describe(input, input.size() - inLeft, error));
        } else if (result > 0) {
            // iconv replaced something by an approximation: as bad as a "?".
            throw CodePageError(std::string("text from ") + from + " has characters with no exact " + to + " form");
        } else {
            done = flushing;
        }
    }
    output.resize(written);
    return output;
}

} // namespace

std::string Cp932ToUtf8(std::string_view cp932)
{
    return Convert(cp932, kUtf8, kCp932, DescribeCp932Fault);
}

std::string Utf8ToCp932(std::string_view utf8)
{
    return Convert(utf8, kCp932, kUtf8, DescribeUtf8Fault);
}

} // namespace winapi
