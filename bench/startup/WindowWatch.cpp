// Sees a window created (SubstructureNotify on the root and on openbox's frames),
// mapped (StructureNotify on the window) and first painted (its DAMAGE object).
#include "WindowWatch.h"

#include "WaitForEvent.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <stdexcept>

namespace {

constexpr auto WaitDeadline = std::chrono::seconds(20);
// A pause in drawing this long ends the first paint (a toolkit draws its window in one go).
constexpr auto QuietAfterPaint = std::chrono::milliseconds(300);

// Windows die with the processes measured; requests that reach one too late are expected.
int IgnoreError(Display*, XErrorEvent*)
{
    return 0;
}

double MillisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // namespace

WindowWatch::WindowWatch() : display_(XOpenDisplay(nullptr))
{
    if (display_ == nullptr) {
        throw std::runtime_error("the window watch cannot open the display");
    }
    int errorBase = 0;
    if (!XDamageQueryExtension(display_, &damageEventBase_, &errorBase)) {
        XCloseDisplay(display_);
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    XSetErrorHandler(IgnoreError);
    XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
    XSync(display_, False);
}

WindowWatch::~WindowWatch()
{
    XCloseDisplay(display_);
}

void WindowWatch::Track(unsigned long window)
{
    XSelectInput(display_, window, StructureNotifyMask | SubstructureNotifyMask);
    damages_[window] = XDamageCreate(display_, window, XDamageReportNonEmpty);
}

// Wine shows a window of no size, such as the application window that stands for
// a Windows program on the taskbar, as a window of one pixel: never the main window.
bool WindowWatch::IsShown(unsigned long window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display_, window, &attributes) != 0 && attributes.map_state != IsUnmapped &&
           (attributes.width > 1 || attributes.height > 1);
}

bool WindowWatch::BelongsTo(unsigned long window, pid_t pid)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(display_, window, XInternAtom(display_, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                       &type, &format, &count, &remaining, &data);
    const bool belongs = count == 1 && *reinterpret_cast<const long*>(data) == pid;
    if (data != nullptr) {
        XFree(data);
    }
    return belongs;
}

StartupTimes WindowWatch::WaitForFirstPaint(pid_t pid, std::chrono::steady_clock::time_point start)
{
    StartupTimes times;
    unsigned long mainWindow = 0;
    bool painted = false;
    auto deadline = start + WaitDeadline;
    for (;;) {
        XEvent event;
        if (!WaitForEvent(display_, event, deadline)) {
            if (painted) {
                damages_.clear();
                return times;
            }
            throw std::runtime_error("the window of process " + std::to_string(pid) + " was not painted in time");
        }
        if (event.type == CreateNotify) {
            Track(event.xcreatewindow.window);
        }
        // Where this client fell behind, a window may be mapped, or even drawn,
        // before its selection took effect: the first sign of it counts as its map.
        const unsigned long seen = event.type == CreateNotify ? event.xcreatewindow.window
                                   : event.type == MapNotify ? event.xmap.window
                                   : event.type == damageEventBase_ + XDamageNotify
                                       ? reinterpret_cast<const XDamageNotifyEvent&>(event).drawable
                                       : 0;
        if (mainWindow == 0 && damages_.contains(seen) && IsShown(seen) && BelongsTo(seen, pid)) {
            times.MappedMs = MillisecondsSince(start);
            mainWindow = seen;
        }
        if (event.type == damageEventBase_ + XDamageNotify && seen == mainWindow && mainWindow != 0) {
            // The first paint is over once the window has been quiet for a while;
            // it ended with the last damage seen, and the quiet time is not counted.
            times.PaintedMs = MillisecondsSince(start);
            painted = true;
            deadline = std::chrono::steady_clock::now() + QuietAfterPaint;
            XDamageSubtract(display_, damages_[mainWindow], None, None);
        }
    }
}
