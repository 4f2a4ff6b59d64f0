// Fonts, colours and captions for FLTK.
#include "vcl/fltk/PeerLook.h"

#include "vcl/fltk/Display.h"

#include <FL/Fl.H>

#include <array>

// Matching is exact and case-sensitive: a name that differs from every listed face in any
// character comes back unchanged.
std::string SubstituteFontName(std::string_view name)
{
    static constexpr std::array<std::string_view, 4> gothicFaces{"ＭＳ Ｐゴシック", "ＭＳ ゴシック", "MS UI Gothic",
                                                                 "MS Sans Serif"};
    for (const auto face : gothicFaces) {
        if (face == name) {
            return "IPAPGothic";
        }
    }
    return std::string(name);
}

Fl_Font FaceOf(const TPeerFont& font)
{
    // Goes through the substitution, so the listed gothic names and IPAPGothic itself select
    // UiFont(); every other name draws in Helvetica.
    return SubstituteFontName(font.Name) == "IPAPGothic" ? UiFont() : FL_HELVETICA;
}

Fl_Color ColorOf(TRgb rgb)
{
    return fl_rgb_color(rgb.Red, rgb.Green, rgb.Blue);
}

std::string LiteralLabel(std::string_view utf8)
{
    std::string label;
    // Each '@' is doubled, which FLTK reads as one literal '@': "a@b" becomes "a@@b", and all
    // other bytes pass through unchanged.
    for (char c : utf8) {
        label += c;
        if (c == '@') {
            label += '@';
        }
    }
    return label;
}
