// Code page 932 <-> UTF-8 through the C library's iconv, where there is one
// (glibc). A byte or character with no counterpart is an error naming its
// offset, never a silent "?".
#include "winapi/CodePage.h"
#include "winapi/CodePageFault.h"

#include <cerrno>
#include <iconv.h>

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

using FaultDescriber = std::string (*)(std::string_view input, std::size_t offset, bool endsInside);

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
            // EINVAL: the input ends inside a character.
            throw CodePageError(describe(input, input.size() - inLeft, error == EINVAL));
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
