// Opening the X display with its input method, reading Xft.dpi, registering
// IPAPGothic and beeping.
#include "vcl/fltk/Display.h"

#include "vcl/support/SysUtils.h"
#include "vcl/support/XftDpi.h"
#include "vcl/fltk/InputMethod.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include <X11/Xlib.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace {

constexpr int DesignPixelsPerInch = 96;

} // namespace

void EnsureDisplay()
{
    if (fl_display != nullptr) {
        return;
    }
    std::setlocale(LC_ALL, "");
    std::setlocale(LC_NUMERIC, "C");   // numbers are read and written the C way everywhere
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        const char* name = std::getenv("DISPLAY");
        throw Exception(name != nullptr && *name != '\0'
                            ? "Cannot open the display \"" + std::string(name) + "\""
                            : std::string("Cannot open the display: DISPLAY is not set"));
    }
    ChooseInputMethod(display);
    fl_open_display(display);
}

int DisplayPixelsPerInch()
{
    static const int pixelsPerInch = [] {
        EnsureDisplay();
        const char* resources = XResourceManagerString(fl_display);   // null when none are set
        const int dpi = resources != nullptr ? XftDpiOf(resources) : 0;
        return dpi > 0 ? dpi : DesignPixelsPerInch;
    }();
    return pixelsPerInch;
}

int UiFont()
{
    // The leading space: FLTK reads a leading I, B or P as a style code.
    static const int face = [] {
        Fl::set_font(FL_FREE_FONT, " IPAPGothic");
        return static_cast<int>(FL_FREE_FONT);
    }();
    return face;
}

void Beep()
{
    fl_beep();
    if (fl_display != nullptr) {
        XFlush(fl_display);
    }
}
