// Window properties written through Xlib on the toolkit's X windows.
#include "vcl/WindowProperties.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <X11/Xutil.h>

void SetWindowNames(Fl_Window& window, const std::string& name, const std::string& iconName)
{
    if (!window.shown()) {
        return;
    }
    // Xlib picks the encoding, and falls back on UTF-8 segments inside
    // COMPOUND_TEXT for what no other character set of it holds, so no
    // character is lost in any locale.
    Xutf8SetWMProperties(fl_display, fl_xid(&window), name.c_str(), iconName.c_str(), nullptr, 0, nullptr, nullptr,
                         nullptr);
}

void SetTransientFor(Fl_Window& dialog, Fl_Window& owner)
{
    if (dialog.shown() && owner.shown()) {
        XSetTransientForHint(fl_display, fl_xid(&dialog), fl_xid(&owner));
    }
}
