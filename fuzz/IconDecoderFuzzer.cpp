// Fuzz target of the icon decoder: any bytes give either a picture whose size
// and pixel count agree, or an Exception; never a crash or a read out of bounds.
#include "vcl/support/IconDecoder.h"

#include "vcl/support/SysUtils.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const TIconPicture picture = DecodeIcon(std::string_view(reinterpret_cast<const char*>(data), size));
        const bool sized = picture.Width >= 1 && picture.Width <= 256 && picture.Height >= 1 && picture.Height <= 256;
        if (!sized || picture.Rgba.size() != static_cast<std::size_t>(picture.Width) * picture.Height * 4) {
            std::fprintf(stderr, "picture of %d x %d with %zu bytes\n", picture.Width, picture.Height,
                         picture.Rgba.size());
            std::abort();
        }
    } catch (const Exception&) {
        // a refused file: the expected outcome for most inputs
    }
    return 0;
}
