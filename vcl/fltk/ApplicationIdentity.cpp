// The application's title, kept for the windows, and its icon as FLTK's default.
#include "vcl/fltk/ApplicationIdentity.h"

#include "vcl/fltk/IconImage.h"

#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>

namespace {

std::string& Title()
{
    static std::string title;
    return title;
}

} // namespace

void UseApplicationIdentity(const std::string& title, const TIconPicture* icon)
{
    Title() = title;
    if (icon != nullptr) {
        const Fl_RGB_Image image = IconImage(*icon);
        Fl_Window::default_icon(&image);  // FLTK keeps a copy of the picture
    }
}

const std::string& ApplicationTitle()
{
    return Title();
}
