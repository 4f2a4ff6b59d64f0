// TFont's setters.
#include "vcl/controls/Font.h"

#include "vcl/support/SysUtils.h"

void TFont::SetName(std::string name)
{
    name_ = std::move(name);
    Changed();
}

void TFont::SetHeight(int height)
{
    // The same bound covers negative (character) and positive (cell) heights; an out-of-range
    // value throws before anything changes, so OnChange does not run.
    constexpr int maxHeight = 32767;
    if (height < -maxHeight || height > maxHeight) {
        throw Exception("A font height of " + std::to_string(height) + " pixels is out of range");
    }
    height_ = height;
    Changed();
}

void TFont::SetColor(TColor color)
{
    color_ = color;
    Changed();
}

void TFont::SetCharset(TFontCharset charset)
{
    charset_ = charset;
    Changed();
}

void TFont::SetStyle(TFontStyles style)
{
    style_ = style;
    Changed();
}

// Copies all five fields but not OnChange, then raises a single Changed, so an owning TControl
// sees one change instead of five.
void TFont::Assign(const TFont& source)
{
    name_ = source.name_;
    height_ = source.height_;
    color_ = source.color_;
    charset_ = source.charset_;
    style_ = source.style_;
    Changed();
}

void TFont::Changed()
{
    if (OnChange) {
        OnChange();
    }
}
