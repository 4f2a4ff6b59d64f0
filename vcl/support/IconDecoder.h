// Reads a Windows icon file (.ico) into RGBA pixels, so that the program's icon
// resource can be handed to the window system. Only uncompressed bitmap images
// are read (1, 4 and 8 bits per pixel with a palette, 24 and 32 bits); PNG images
// inside an icon are refused.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

struct TIconPicture {
    int Width = 0;
    int Height = 0;
    // Width * Height pixels, top row first, 4 bytes each: red, green, blue, alpha
    // (0 where the icon's mask makes the pixel transparent).
    std::vector<std::uint8_t> Rgba;
};

// Decodes the largest image of the icon file. Throws Exception naming the fault
// for anything that is not a well-formed icon of a supported kind.
TIconPicture DecodeIcon(std::string_view fileBytes);
