// The window manager's frame extents, read through Xlib from the toolkit's X windows.
#include "vcl/fltk/FrameExtents.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <X11/Xatom.h>

#include <optional>

namespace {

// The window manager's _NET_FRAME_EXTENTS for a shown window. It yields nullopt when the window is
// unmapped or the property is absent or malformed.
std::optional<TFrameExtents> Announced(const Fl_Window& window)
{
    if (!const_cast<Fl_Window&>(window).shown()) {   // which FLTK 1.3 does not declare const
        return std::nullopt;
    }
    const Atom property = XInternAtom(fl_display, "_NET_FRAME_EXTENTS", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    std::optional<TFrameExtents> extents;
    // Four CARDINAL items are read from offset 0. Any other type, a format other than 32, or a
    // count other than 4 leaves extents empty.
    if (XGetWindowProperty(fl_display, fl_xid(&window), property, 0, 4, False, XA_CARDINAL, &type, &format, &count,
                           &remaining, &data)
            == Success
        && type == XA_CARDINAL && format == 32 && count == 4) {
        const auto* values = reinterpret_cast<const long*>(data);   // Xlib's 32-bit items are longs
        extents = TFrameExtents{static_cast<int>(values[0]), static_cast<int>(values[1]),
                                static_cast<int>(values[2]), static_cast<int>(values[3])};
    }
    if (data != nullptr) {
        XFree(data);
    }
    return extents;
}

} // namespace

// A window that has no extents yet, for example before the window manager framed it, borrows those
// of the first top-level window that announces them. With none, it gets a default-constructed
// TFrameExtents.
TFrameExtents FrameExtentsOf(const Fl_Window& window)
{
    if (const std::optional<TFrameExtents> own = Announced(window)) {
        return *own;
    }
    for (Fl_Window* other = Fl::first_window(); other != nullptr; other = Fl::next_window(other)) {
        // Only top-level windows are tried, since subwindows have no frame.
        if (other->parent() == nullptr) {
            if (const std::optional<TFrameExtents> extents = Announced(*other)) {
                return *extents;
            }
        }
    }
    return {};
}
