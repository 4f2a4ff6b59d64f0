// TFont: a control's font as the class library describes it (name, height in
// pixels, colour, character set, style); the control turns it into a toolkit font.
#pragma once

#include "vcl/toolkit/Colors.h"

#include <cstdint>
#include <functional>
#include <string>

enum class TFontStyle : std::uint8_t { fsBold = 1, fsItalic = 2, fsUnderline = 4, fsStrikeOut = 8 };
using TFontStyles = std::uint8_t;   // a set of TFontStyle bits

class TFont {
public:
    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    // Negative: the character height in pixels; positive: the cell height. At most
    // 32767 either way (SetHeight throws Exception beyond).
    int Height() const { return height_; }
    void SetHeight(int height);
    TColor Color() const { return color_; }
    void SetColor(TColor color);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset charset);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles style);

    // The height in pixels that the toolkit draws with.
    int PixelHeight() const { return height_ < 0 ? -height_ : height_; }

    void Assign(const TFont& source);

    // Runs after every change, so that the owning control can update what it shows.
    std::function<void()> OnChange;

private:
    void Changed();

    std::string name_ = "MS UI Gothic";
    int height_ = -12;
    TColor color_ = clWindowText;
    TFontCharset charset_ = DEFAULT_CHARSET;
    TFontStyles style_ = 0;
};
