// Window properties and window manager requests, through Xlib on the toolkit's X windows.
#include "vcl/fltk/WindowProperties.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace {

// The Motif window manager hints, as every window manager of today reads them.
constexpr long MwmHintsFunctions = 1L << 0;
// MwmHintsFunctions and MwmHintsDecorations are flags in the first long of the hints, telling the
// window manager to read the second long (functions) and the third (decorations); the other
// constants fill those two longs in MarkAsDialog.
constexpr long MwmHintsDecorations = 1L << 1;
constexpr long MwmFunctionMove = 1L << 2;
constexpr long MwmFunctionClose = 1L << 5;
constexpr long MwmDecorationBorder = 1L << 1;
constexpr long MwmDecorationTitle = 1L << 3;
constexpr long MwmDecorationMenu = 1L << 4;

// NetWmStateRemove is the action word of a _NET_WM_STATE message, and SourceIsApplication fills
// the source-indication word that EWMH puts in both messages sent here.
constexpr long NetWmStateRemove = 0;
constexpr long SourceIsApplication = 1;

// With only_if_exists False the server creates the atom if it is not there yet; each call is a
// round trip to the server.
Atom AtomNamed(const char* name)
{
    return XInternAtom(fl_display, name, False);
}

// EWMH requests go to the root window with the substructure masks, where the window manager
// listens for them; format 32 makes the five data words longs, and the window they concern rides
// in the message's window field.
void SendToWindowManager(const Fl_Window& window, Atom messageType, const long (&data)[5])
{
    XEvent message{};
    message.xclient.type = ClientMessage;
    message.xclient.window = fl_xid(&window);
    message.xclient.message_type = messageType;
    message.xclient.format = 32;
    for (int i = 0; i < 5; ++i) {
        message.xclient.data.l[i] = data[i];
    }
    XSendEvent(fl_display, RootWindow(fl_display, fl_screen), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &message);
}

// A window manager is the one client that redirects the root window's children.
bool WindowManagerRuns()
{
    XWindowAttributes root{};
    // all_event_masks is the union of every client's selection on the root window, so the bit
    // shows whether any client holds the redirect.
    XGetWindowAttributes(fl_display, RootWindow(fl_display, fl_screen), &root);
    return (root.all_event_masks & SubstructureRedirectMask) != 0;
}

void TakeFocus(Window window)
{
    // RevertToParent hands the focus to the parent if the window later becomes unviewable;
    // CurrentTime lets the server stamp the change with its own time.
    XSetInputFocus(fl_display, window, RevertToParent, CurrentTime);
}

bool IsTopLevel(const Fl_Window* window)
{
    // Refuses null, which fl_find gives for an X window the toolkit does not know, as well as
    // subwindows and override-redirect windows.
    return window != nullptr && window->parent() == nullptr && !window->override();
}

// The watch over the X events of the program's top-level windows.
int WatchTopLevelEvent(void* event, void*)
{
    const XEvent& xevent = *static_cast<const XEvent*>(event);
    // A MapNotify whose event window is the mapped window itself is the one reported to that
    // window, not the copy its parent gets through SubstructureNotify, so each map is handled
    // once.
    if (xevent.type == MapNotify && xevent.xmap.event == xevent.xmap.window) {
        if (IsTopLevel(fl_find(xevent.xmap.window)) && !WindowManagerRuns()) {
            TakeFocus(xevent.xmap.window);
        }
    } else if (xevent.type == PropertyNotify && xevent.xproperty.atom == AtomNamed("_NET_WM_STATE")) {
        Fl_Window* window = fl_find(xevent.xproperty.window);
        // dynamic_cast picks out windows that also derive from TWindowStateWatcher; any other
        // window is skipped.
        if (auto* watcher = IsTopLevel(window) ? dynamic_cast<TWindowStateWatcher*>(window) : nullptr) {
            watcher->WindowStateChanged();
        }
    }
    return 0;   // the toolkit handles the event as ever
}

} // namespace

void SetWindowNames(Fl_Window& window, const std::string& name, const std::string& iconName)
{
    // fl_xid has an X window to write to only while the window is shown.
    if (!window.shown()) {
        return;
    }
    // As UTF8_STRING, which Xlib's readers decode since XFree86 4: Xlib's own
    // encoding into COMPOUND_TEXT would load its locale tables at start-up.
    const Atom utf8 = XInternAtom(fl_display, "UTF8_STRING", False);
    // Format 8 with the byte count writes the UTF-8 bytes as they are, with no terminating zero,
    // and PropModeReplace drops whatever the toolkit wrote there before.
    const auto set = [&](Atom property, const std::string& text) {
        XChangeProperty(fl_display, fl_xid(&window), property, utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    };
    set(XA_WM_NAME, name);
    set(XA_WM_ICON_NAME, iconName);
}

void MarkAsDialog(Fl_Window& dialog, Fl_Window* owner)
{
    if (!dialog.shown()) {
        return;
    }
    const Window xid = fl_xid(&dialog);
    // Xlib takes format-32 items as longs, so the atom is copied into a long, even where long is
    // wider than 32 bits.
    const long type = static_cast<long>(AtomNamed("_NET_WM_WINDOW_TYPE_DIALOG"));
    XChangeProperty(fl_display, xid, AtomNamed("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&type), 1);
    // Five longs: flags, functions, decorations, input mode, status; the functions word allows
    // only move and close, while the decorations word keeps border, title and menu.
    const long motifHints[5] = {MwmHintsFunctions | MwmHintsDecorations, MwmFunctionMove | MwmFunctionClose,
                                MwmDecorationBorder | MwmDecorationTitle | MwmDecorationMenu, 0, 0};
    const Atom motif = AtomNamed("_MOTIF_WM_HINTS");
    XChangeProperty(fl_display, xid, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motifHints), 5);
    // The transient-for hint names owner's X window, so it is left unset while owner has none.
    if (owner != nullptr && owner->shown()) {
        XSetTransientForHint(fl_display, xid, fl_xid(owner));
    }
}

void RequestActivation(const Fl_Window& window)
{
    if (WindowManagerRuns()) {
        // fl_event_time is the time of the last event the toolkit handled, sent as the timestamp
        // of the user action behind the request.
        const long time = static_cast<long>(fl_event_time);
        SendToWindowManager(window, AtomNamed("_NET_ACTIVE_WINDOW"), {SourceIsApplication, time, 0, 0, 0});
    } else {
        TakeFocus(fl_xid(&window));
    }
    // Sends the request out of Xlib's buffer now, not whenever the next event is read.
    XFlush(fl_display);
}

void RequestNormalState(const Fl_Window& window)
{
    const Atom state = AtomNamed("_NET_WM_STATE");
    // One message names up to two states, in data words 1 and 2; a 0 in the second leaves it
    // unused.
    const auto drop = [&](const char* first, const char* second) {
        const long none = 0;
        SendToWindowManager(window, state, {NetWmStateRemove, static_cast<long>(AtomNamed(first)),
                                            second != nullptr ? static_cast<long>(AtomNamed(second)) : none,
                                            SourceIsApplication, 0});
    };
    drop("_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ");
    drop("_NET_WM_STATE_FULLSCREEN", nullptr);
}

bool InSizeState(const Fl_Window& window)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    // Reads up to 64 longs from offset 0 without deleting the property; a missing property comes
    // back with format 0 and no items.
    const int status = XGetWindowProperty(fl_display, fl_xid(&window), AtomNamed("_NET_WM_STATE"), 0, 64, False,
                                          XA_ATOM, &type, &format, &count, &remaining, &data);
    bool sized = false;
    if (status == Success && data != nullptr && format == 32) {
        const Atom sizeStates[] = {AtomNamed("_NET_WM_STATE_MAXIMIZED_VERT"), AtomNamed("_NET_WM_STATE_MAXIMIZED_HORZ"),
                                   AtomNamed("_NET_WM_STATE_FULLSCREEN")};
        const auto* states = reinterpret_cast<const unsigned long*>(data);   // 32-bit items come as longs
        for (unsigned long i = 0; i < count; ++i) {
            for (const Atom state : sizeStates) {
                // Stays true once any item matches any of the three states: items holding only
                // _NET_WM_STATE_MAXIMIZED_HORZ already count as sized.
                sized = sized || states[i] == state;
            }
        }
    }
    // Xlib allocates the returned data, which the caller frees with XFree.
    if (data != nullptr) {
        XFree(data);
    }
    return sized;
}

void WatchTopLevelWindows()
{
    // The static flag makes later calls return without adding the handler a second time.
    static bool watching = false;
    if (!watching) {
        Fl::add_system_handler(WatchTopLevelEvent, nullptr);
        watching = true;
    }
}
