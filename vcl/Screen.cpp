// Opening the X display, reading Xft.dpi, registering IPAPGothic and beeping.
#include "vcl/Screen.h"

#include "vcl/SysUtils.h"

#include <FL/Fl.H>
#include <FL/fl_ask.H>
#include <FL/x.H>

#include <X11/Xlib.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

constexpr int DesignPixelsPerInch = 96;

// Xft.dpi out of the resource manager string ("Xft.dpi:\t144\n..."), or 0.
int XftDpi(const char* resources)
{
    if (resources == nullptr) {
        return 0;
    }
    constexpr std::string_view key = "Xft.dpi:";
    const std::string_view all(resources);
    for (std::size_t start = 0; start < all.size();) {
        const std::size_t end = std::min(all.find('\n', start), all.size());
        std::string_view line = all.substr(start, end - start);
        start = end + 1;
        if (!line.starts_with(key)) {
            continue;
        }
        line.remove_prefix(key.size());
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        }
        double dpi = 0;
        const auto [rest, error] = std::from_chars(line.data(), line.data() + line.size(), dpi);
        return error == std::errc() && dpi >= 1 && dpi <= 10000 ? static_cast<int>(std::lround(dpi)) : 0;
    }
    return 0;
}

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
    fl_open_display(display);
}

int ScreenPixelsPerInch()
{
    static const int pixelsPerInch = [] {
        EnsureDisplay();
        const int dpi = XftDpi(XResourceManagerString(fl_display));
        return dpi > 0 ? dpi : DesignPixelsPerInch;
    }();
    return pixelsPerInch;
}

int ScaleToScreen(int designPixels)
{
    const long long scaled = static_cast<long long>(designPixels) * ScreenPixelsPerInch();
    return static_cast<int>((scaled + DesignPixelsPerInch / 2) / DesignPixelsPerInch);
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

int MessageFontSize()
{
    return ScaleToScreen(12);
}

void Beep()
{
    fl_beep();
    if (fl_display != nullptr) {
        XFlush(fl_display);
    }
}
