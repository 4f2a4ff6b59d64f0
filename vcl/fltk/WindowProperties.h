// What the program tells the window manager about a top-level window besides
// what the toolkit does: the ICCCM names in an encoding every reader decodes,
// that a window is a dialog and the window it belongs to, the requests to make a
// window active and to take it out of the maximised and full-screen states; and
// the focus where no window manager gives it.
#pragma once

#include <string>

class Fl_Window;

// Sets WM_NAME and WM_ICON_NAME (UTF-8 texts) as type UTF8_STRING. The toolkit
// writes the UTF-8 bytes there as STRING (Latin-1), which
// every reader of those names shows garbled, whenever it makes the X window or
// is given a label: call this after each. Does nothing while the window is not shown.
void SetWindowNames(Fl_Window& window, const std::string& name, const std::string& iconName);

// Marks a shown window as a dialog, which offers neither minimise nor maximise,
// and, if owner is shown, as belonging to owner. The toolkit rewrites the
// minimise and maximise part whenever it sends the size hints: call this after.
void MarkAsDialog(Fl_Window& dialog, Fl_Window* owner);

// Asks the window manager to make the shown window active again (EWMH, as from
// an application); with no window manager, gives the window the focus itself.
void RequestActivation(const Fl_Window& window);

// Whether the window manager holds the shown window maximised or full screen.
bool InSizeState(const Fl_Window& window);
// Asks the window manager to take the shown window out of the maximised and
// full-screen states.
void RequestNormalState(const Fl_Window& window);

// A top-level window that wants to know when the window manager changes its
// state (_NET_WM_STATE).
class TWindowStateWatcher {
public:
    virtual void WindowStateChanged() = 0;

protected:
    ~TWindowStateWatcher() = default;
};

// Installs, once, the watch over the program's top-level windows: it tells a
// window that is a TWindowStateWatcher when its state changes, and gives a
// window that appears the keyboard where no window manager runs to do that.
void WatchTopLevelWindows();
