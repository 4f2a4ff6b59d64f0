// Stepping down from the font's own height until the widest text fits.
#include "vcl/FittingFont.h"

#include "vcl/Toolkit.h"

#include <algorithm>
#include <numeric>

namespace {

TPeerFont WithHeight(TPeerFont font, int pixelHeight)
{
    font.PixelHeight = pixelHeight;
    return font;
}

} // namespace

int FittingPixelHeight(const TPeerFont& font, const std::vector<std::string>& textsUtf8,
                       const std::function<int(const TPeerFont&)>& areaWidth)
{
    if (textsUtf8.empty() || font.PixelHeight <= 1) {
        return font.PixelHeight;
    }
    // Measured all at the font's own height, the texts are then tried widest
    // first: a height too large fails at its first text, mostly.
    std::vector<int> widths;
    for (const std::string& text : textsUtf8) {
        widths.push_back(Toolkit().TextWidth(font, text));
    }
    if (*std::max_element(widths.begin(), widths.end()) <= areaWidth(font)) {
        return font.PixelHeight;
    }
    std::vector<std::size_t> widestFirst(textsUtf8.size());
    std::iota(widestFirst.begin(), widestFirst.end(), std::size_t{0});
    std::stable_sort(widestFirst.begin(), widestFirst.end(),
                     [&](std::size_t a, std::size_t b) { return widths[a] > widths[b]; });
    for (int height = font.PixelHeight - 1; height > 1; --height) {
        const TPeerFont smaller = WithHeight(font, height);
        const int area = areaWidth(smaller);
        const bool fits = std::all_of(widestFirst.begin(), widestFirst.end(), [&](std::size_t i) {
            return Toolkit().TextWidth(smaller, textsUtf8[i]) <= area;
        });
        if (fits) {
            return height;
        }
    }
    return 1;
}
