// The start-up benchmark's lower reference: a bare Xlib window of the program's
// client size that paints itself on its first Expose and then waits to be ended.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <unistd.h>

namespace {

constexpr unsigned ClientWidth = 301;
constexpr unsigned ClientHeight = 133;

// The benchmark finds windows by _NET_WM_PID, as the toolkit sets it on its own.
void SetPid(Display* display, Window window)
{
    const long pid = getpid();
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
}

} // namespace

int main()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("xlib_reference: cannot open the display\n", stderr);
        return 1;
    }
    const int screen = DefaultScreen(display);
    const Window window = XCreateSimpleWindow(display, RootWindow(display, screen), 318, 273, ClientWidth,
                                              ClientHeight, 0, 0, 0);
    XSetWindowAttributes noBackground{};
    noBackground.background_pixmap = None;
    XChangeWindowAttributes(display, window, CWBackPixmap, &noBackground);
    SetPid(display, window);
    XStoreName(display, window, "xlib_reference");
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);

    const GC gc = XCreateGC(display, window, 0, nullptr);
    XSetForeground(display, gc, 0xd4d0c8);
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            XFillRectangle(display, window, gc, 0, 0, ClientWidth, ClientHeight);
            XFlush(display);
        }
    }
}
