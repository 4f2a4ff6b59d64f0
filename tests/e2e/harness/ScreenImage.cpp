// XGetImage on the root window, which on Xvfb holds what every window shows;
// pixels are decoded through the visual's colour masks.
#include "tests/e2e/harness/ScreenImage.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <iomanip>
#include <stdexcept>
#include <string>

namespace e2e {
namespace {

std::uint8_t Channel(unsigned long pixel, unsigned long mask)
{
    // A zero mask means the visual has no such channel; returning 0 here also keeps the division
    // below from dividing by zero.
    if (mask == 0) {
        return 0;
    }
    unsigned long value = (pixel & mask) >> std::countr_zero(mask);
    unsigned long maximum = mask >> std::countr_zero(mask);
    // The masked field is shifted down and scaled to 0..255. For red mask 0xF800 the shift is 11
    // and the maximum 31, so a field of 16 gives 16*255/31 = 131.
    return static_cast<std::uint8_t>(value * 255 / maximum);
}

Rect ClipToScreen(XClient& x, const Rect& rect)
{
    int screenWidth = DisplayWidth(x.Dpy(), DefaultScreen(x.Dpy()));
    int screenHeight = DisplayHeight(x.Dpy(), DefaultScreen(x.Dpy()));
    int left = std::clamp(rect.x, 0, screenWidth);
    int top = std::clamp(rect.y, 0, screenHeight);
    // Right and bottom are clamped to no less than left and top, so the size never goes negative.
    // A rect at x -10, width 30 becomes x 0, width 20; one wholly past the right edge gets width
    // 0, which CaptureScreen rejects.
    int right = std::clamp(rect.x + rect.width, left, screenWidth);
    int bottom = std::clamp(rect.y + rect.height, top, screenHeight);
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Rgb& colour)
{
    std::ios::fmtflags flags = out.flags();
    char fill = out.fill('0');
    // Flags and fill are put back afterwards; channels go out as int so they print as numbers, and
    // setw(2) with fill 0 writes 10 as 0A.
    out << '#' << std::hex << std::uppercase;
    for (int channel : {colour.red, colour.green, colour.blue}) {
        out << std::setw(2) << channel;
    }
    out.fill(fill);
    out.flags(flags);
    return out;
}

Rgb PixelAt(const RgbImage& image, int column, int row)
{
    if (column < 0 || row < 0 || column >= image.width || row >= image.height) {
        throw std::out_of_range("no pixel at " + std::to_string(column) + "," + std::to_string(row));
    }
    // Row-major, three bytes a pixel, counted in long: in a 4-wide image, column 1 of row 2 starts
    // at (2*4+1)*3 = 27.
    auto at = image.pixels.begin() + (static_cast<long>(row) * image.width + column) * 3;
    return {at[0], at[1], at[2]};
}

RgbImage CaptureScreen(XClient& x, const Rect& rect)
{
    Rect clipped = ClipToScreen(x, rect);
    if (clipped.width == 0 || clipped.height == 0) {
        throw std::invalid_argument("nothing of " + Describe(rect) + " lies on the screen");
    }
    XImage* image = XGetImage(x.Dpy(), x.Root(), clipped.x, clipped.y, clipped.width, clipped.height, AllPlanes,
                              ZPixmap);
    if (image == nullptr) {
        throw std::runtime_error("XGetImage failed for " + Describe(clipped));
    }
    RgbImage rgb{clipped.width, clipped.height, {}};
    rgb.pixels.reserve(static_cast<std::size_t>(clipped.width) * clipped.height * 3);
    for (int row = 0; row < clipped.height; ++row) {
        for (int column = 0; column < clipped.width; ++column) {
            unsigned long pixel = XGetPixel(image, column, row);
            rgb.pixels.push_back(Channel(pixel, image->red_mask));
            rgb.pixels.push_back(Channel(pixel, image->green_mask));
            rgb.pixels.push_back(Channel(pixel, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return rgb;
}

Rect Union(const Rect& a, const Rect& b)
{
    int left = std::min(a.x, b.x);
    int top = std::min(a.y, b.y);
    // The gap between the two is included: (0,0,10,10) and (20,5,5,5) give (0,0,25,10).
    int right = std::max(a.x + a.width, b.x + b.width);
    int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace e2e
