// A rectangle of the screen as 8-bit RGB pixels, read back from the X server.
#pragma once

#include "tests/e2e/harness/WindowTree.h"
#include "tests/e2e/harness/XClient.h"

#include <cstdint>
#include <vector>

namespace e2e {

struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // rows top to bottom, 3 bytes a pixel
    bool operator==(const RgbImage&) const = default;
};

// The rectangle is clipped to the screen.
RgbImage CaptureScreen(XClient& x, const Rect& rect);
// The smallest rectangle holding both.
Rect Union(const Rect& a, const Rect& b);

}  // namespace e2e
