// Window properties and window manager requests, through Xlib on the toolkit's X windows.
#include "vcl/fltk/WindowProperties.h"

#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

void SetWindowNames(Fl_Window& window, const std::string& name, const std::string& iconName)
{
    if (!window.shown()) {
        return;
    }
    // As UTF8_STRING, which Xlib's readers decode since XFree86 4: Xlib's own
    // encoding into COMPOUND_TEXT would load its locale tables at start-up.
    const Atom utf8 = XInternAtom(fl_display, "UTF8_STRING", False);
    const auto set = [&](Atom property, const std::string& text) {
        XChangeProperty(fl_display, fl_xid(&window), property, utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    };
    set(XA_WM_NAME, name);
    set(XA_WM_ICON_NAME, iconName);
}

void SetTransientFor(Fl_Window& dialog, Fl_Window& owner)
{
    if (dialog.shown() && owner.shown()) {
        XSetTransientForHint(fl_display, fl_xid(&dialog), fl_xid(&owner));
    }
}

void RequestActivation(const Fl_Window& window)
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = fl_xid(&window);
    message.xclient.message_type = XInternAtom(fl_display, "_NET_ACTIVE_WINDOW", False);
    message.xclient.format = 32;
    message.xclient.data.l[0] = 1;
    message.xclient.data.l[1] = static_cast<long>(fl_event_time);
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
    XFlush(fl_display);
}
