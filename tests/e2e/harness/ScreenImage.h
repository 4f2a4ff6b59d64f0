// A rectangle of the screen as 8-bit RGB pixels, read back from the X server.
#pragma once

#include "tests/e2e/harness/WindowTree.h"
#include "tests/e2e/harness/XClient.h"

#include <cstdint>
#include <ostream>
#include <vector>

namespace e2e {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    bool operator==(const Rgb&) const = default;
};

// As #RRGGBB.
std::ostream& operator<<(std::ostream& out, const Rgb& colour);

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows top to bottom, 3 bytes a pixel
    bool operator==(const RgbImage&) const = default;
};

// The pixel at a column and row inside the image.
Rgb PixelAt(const RgbImage& image, int column, int row);

// The rectangle is clipped to the screen.
RgbImage CaptureScreen(XClient& x, const Rect& rect);
// The smallest rectangle holding both.
Rect Union(const Rect& a, const Rect& b);

}  // namespace e2e
