// PNG output through libpng's simplified API, which needs no setjmp handling.
#include "tests/e2e/harness/PngFile.h"

#include <png.h>

#include <stdexcept>

namespace e2e {

void WritePng(const RgbImage& image, const std::string& path)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    if (png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr) == 0) {
        std::string reason = png.message;
        png_image_free(&png);
        throw std::runtime_error("cannot write " + path + ": " + reason);
    }
}

}  // namespace e2e
