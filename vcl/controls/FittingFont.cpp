// The height found from the font's own: the texts' widths grow with the height,
// so the widest text's width there gives a first guess, and the guess is moved
// by a pixel at a time to the largest height that fits.
#include "vcl/controls/FittingFont.h"

#include "vcl/toolkit/Toolkit.h"

#include <algorithm>
#include <numeric>

namespace {

TPeerFont WithHeight(TPeerFont font, int pixelHeight)
{
    font.PixelHeight = pixelHeight;
    return font;
}

// Whether each text, widest first, fits the area of the font at height: a
// height too large mostly fails at its first text.
class TFitting {
public:
    TFitting(const TPeerFont& font, const std::vector<std::string>& texts,
             const std::function<int(const TPeerFont&)>& areaWidth, const std::vector<int>& widths)
        : font_(font), texts_(texts), areaWidth_(areaWidth), widestFirst_(texts.size())
    {
        std::iota(widestFirst_.begin(), widestFirst_.end(), std::size_t{0});
        std::stable_sort(widestFirst_.begin(), widestFirst_.end(),
                         [&](std::size_t a, std::size_t b) { return widths[a] > widths[b]; });
    }

    bool Fits(int height) const
    {
        const TPeerFont font = WithHeight(font_, height);
        const int area = areaWidth_(font);
        return std::all_of(widestFirst_.begin(), widestFirst_.end(),
                           [&](std::size_t i) { return Toolkit().TextWidth(font, texts_[i]) <= area; });
    }

private:
    const TPeerFont& font_;
    const std::vector<std::string>& texts_;
    const std::function<int(const TPeerFont&)>& areaWidth_;
    std::vector<std::size_t> widestFirst_;
};

} // namespace

int FittingPixelHeight(const TPeerFont& font, const std::vector<std::string>& textsUtf8,
                       const std::function<int(const TPeerFont&)>& areaWidth)
{
    if (textsUtf8.empty() || font.PixelHeight <= 1) {
        return font.PixelHeight;
    }
    std::vector<int> widths;
    for (const std::string& text : textsUtf8) {
        widths.push_back(Toolkit().TextWidth(font, text));
    }
    const int widest = *std::max_element(widths.begin(), widths.end());
    const int area = areaWidth(font);
    if (widest <= area) {
        return font.PixelHeight;
    }
    const TFitting fitting(font, textsUtf8, areaWidth, widths);
    int height = std::clamp(font.PixelHeight * std::max(area, 0) / widest, 1, font.PixelHeight - 1);
    if (fitting.Fits(height)) {
        while (height + 1 < font.PixelHeight && fitting.Fits(height + 1)) {
            ++height;
        }
        return height;
    }
    while (height > 1) {
        --height;
        if (fitting.Fits(height)) {
            break;
        }
    }
    return height;
}
