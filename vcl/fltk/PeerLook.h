// How the class library's fonts, colours and captions look in FLTK's terms.
#pragma once

#include "vcl/toolkit/ControlPeers.h"

#include <FL/Enumerations.H>

#include <string>
#include <string_view>

// The installed font that stands in for a font of the Windows system: the
// Japanese gothic faces become IPAPGothic; other names stay as they are.
std::string SubstituteFontName(std::string_view name);

// The face FLTK draws font with: IPAPGothic where the name stands for it, else Helvetica.
Fl_Font FaceOf(const TPeerFont& font);

Fl_Color ColorOf(TRgb rgb);

// FLTK reads "@" in a label as the start of a symbol name; a caption means it literally.
std::string LiteralLabel(std::string_view utf8);
