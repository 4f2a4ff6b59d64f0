// The decoded icon's RGBA pixels wrapped as an FLTK image.
#include "vcl/fltk/IconImage.h"

#include "vcl/support/IconDecoder.h"

#include <FL/Fl_RGB_Image.H>

Fl_RGB_Image IconImage(const TIconPicture& icon)
{
    return Fl_RGB_Image(icon.Rgba.data(), icon.Width, icon.Height, 4);
}
