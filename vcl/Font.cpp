// TFont's setters and the substitution of Windows font names by installed ones.
#include "vcl/Font.h"

#include "vcl/SysUtils.h"
#include "winapi/CodePage.h"

#include <array>

void TFont::SetName(std::string name)
{
    // Each setter ends in Changed, so an OnChange handler sees every single change.
    name_ = std::move(name);
    Changed();
}

void TFont::SetHeight(int height)
{
    // Negative heights are allowed down to −32767. A height of 40000 throws "A font height of
    // 40000 pixels is out of range".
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

void TFont::Assign(const TFont& source)
{
    // All five fields are copied but OnChange is not, and Changed then runs once for the whole
    // copy rather than once per field.
    name_ = source.name_;
    height_ = source.height_;
    color_ = source.color_;
    charset_ = source.charset_;
    style_ = source.style_;
    Changed();
}

void TFont::Changed()
{
    // OnChange may be empty, so it is tested before it is called.
    if (OnChange) {
        OnChange();
    }
}

std::string SubstituteFontName(std::string_view cp932Name)
{
    // Written here in UTF-8 and compared in code page 932, like every text the program keeps.
    static const std::array<std::string, 4> gothicFaces{
        winapi::Utf8ToCp932("ＭＳ Ｐゴシック"), winapi::Utf8ToCp932("ＭＳ ゴシック"),
        std::string("MS UI Gothic"), std::string("MS Sans Serif")};
    // The comparison is exact and byte for byte. Any of the four names becomes "IPAPGothic", and
    // any other name is returned unchanged. The table is a function-local static, so its two
    // converted names are built only on the first call.
    for (const auto& face : gothicFaces) {
        if (face == cp932Name) {
            return "IPAPGothic";
        }
    }
    return std::string(cp932Name);
}
