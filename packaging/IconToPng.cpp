// Build tool: writes the program's icon as the PNG file that desktops look for,
// decoded by the program's own icon decoder so the picture exists only once.
#include "vcl/IconDecoder.h"
#include "vcl/SysUtils.h"

#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace {

std::string ReadFile(const char* path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw Exception(std::string("cannot read ") + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WritePng(const IconPicture& picture, const char* path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.Width);
    image.height = static_cast<png_uint_32>(picture.Height);
    image.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&image, path, 0, picture.Rgba.data(), 0, nullptr))
        throw Exception(std::string("cannot write ") + path + ": " + image.message);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <icon.ico> <out.png>\n", argv[0]);
        return 2;
    }
    try {
        WritePng(DecodeIcon(ReadFile(argv[1])), argv[2]);
    } catch (const Exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[0], e.what());
        return 1;
    }
    return 0;
}
