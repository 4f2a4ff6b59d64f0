// The application icon's picture as an FLTK image, for the .cpp files that hand it
// to a window; names no FLTK header (the callers include FL/Fl_RGB_Image.H).
#pragma once

class Fl_RGB_Image;
struct TIconPicture;

// An image over the picture's own pixels, not a copy: it must not outlive icon.
// FLTK copies it where it keeps one (a window's icon, the default icon).
Fl_RGB_Image IconImage(const TIconPicture& icon);
