// Client messages to the root window, the way EWMH asks for them, and a
// direct WM_PROTOCOLS message for the close that the window manager would send.
#include "tests/e2e/harness/WindowManagerRequests.h"

#include "tests/e2e/harness/WindowProperties.h"

#include <algorithm>
#include <array>
#include <functional>

namespace e2e {
namespace {

// openbox drops what reaches it while it is still starting up, even after it
// has announced itself: a request unanswered for this long is sent again.
constexpr milliseconds kResendInterval{250};
constexpr long kNetWmStateAdd = 1;
constexpr long kSourceIsPager = 2;
constexpr long kGravityNorthWest = 1;
constexpr long kMoveResizeXYWidthHeight = (1L << 8) | (1L << 9) | (1L << 10) | (1L << 11);

void SendToRoot(XClient& x, Window window, const std::string& messageType, const std::array<long, 5>& data)
{
    x.SendClientMessage(x.Root(), window, messageType, data, SubstructureRedirectMask | SubstructureNotifyMask);
}

std::function<bool(const XEvent&)> FrameExtentsSetOn(XClient& x, Window window)
{
    Atom extents = x.Intern("_NET_FRAME_EXTENTS");
    return [=](const XEvent& event) {
        return event.type == PropertyNotify && event.xproperty.window == window && event.xproperty.atom == extents;
    };
}

// fluxbox answers _NET_REQUEST_FRAME_EXTENTS only about the windows it manages
// and the root window.
bool AnswersOnlyAboutKnownWindows(XClient& x)
{
    std::vector<long> check = LongsProperty(x, x.Root(), "_NET_SUPPORTING_WM_CHECK");
    return !check.empty() && TextProperty(x, static_cast<Window>(check.front()), "_NET_WM_NAME") == "Fluxbox";
}

// Asked once and answered once, so that no answer is left over for the next sync.
void SyncThroughTheRootWindow(XClient& x)
{
    XWindowAttributes root{};
    XGetWindowAttributes(x.Dpy(), x.Root(), &root);
    XSelectInput(x.Dpy(), x.Root(), root.your_event_mask | PropertyChangeMask);
    SendToRoot(x, x.Root(), "_NET_REQUEST_FRAME_EXTENTS", {0, 0, 0, 0, 0});
    x.WaitForEvent(FrameExtentsSetOn(x, x.Root()), "the window manager to answer _NET_REQUEST_FRAME_EXTENTS");
}

}  // namespace

void RequestMaximise(XClient& x, Window window)
{
    SendToRoot(x, window, "_NET_WM_STATE",
               {kNetWmStateAdd, static_cast<long>(x.Intern("_NET_WM_STATE_MAXIMIZED_VERT")),
                static_cast<long>(x.Intern("_NET_WM_STATE_MAXIMIZED_HORZ")), kSourceIsPager, 0});
}

void RequestFullScreen(XClient& x, Window window)
{
    SendToRoot(x, window, "_NET_WM_STATE",
               {kNetWmStateAdd, static_cast<long>(x.Intern("_NET_WM_STATE_FULLSCREEN")), 0, kSourceIsPager, 0});
}

void RequestActivate(XClient& x, Window window)
{
    SendToRoot(x, window, "_NET_ACTIVE_WINDOW", {kSourceIsPager, CurrentTime, 0, 0, 0});
}

void RequestResize(XClient& x, Window window, int width, int height)
{
    XResizeWindow(x.Dpy(), window, width, height);
    XFlush(x.Dpy());
}

void RequestMoveResize(XClient& x, Window window, const Rect& rect)
{
    long flags = kGravityNorthWest | kMoveResizeXYWidthHeight | (kSourceIsPager << 12);
    SendToRoot(x, window, "_NET_MOVERESIZE_WINDOW", {flags, rect.x, rect.y, rect.width, rect.height});
}

void RequestClose(XClient& x, Window window)
{
    SendToRoot(x, window, "_NET_CLOSE_WINDOW", {CurrentTime, kSourceIsPager, 0, 0, 0});
}

void SendDeleteWindow(XClient& x, Window window)
{
    x.SendClientMessage(window, window, "WM_PROTOCOLS",
                        {static_cast<long>(x.Intern("WM_DELETE_WINDOW")), CurrentTime, 0, 0, 0}, NoEventMask);
}

void SyncWithWindowManager(XClient& x)
{
    if (AnswersOnlyAboutKnownWindows(x)) {
        SyncThroughTheRootWindow(x);
        return;
    }
    // A window of its own for each sync, so that a late answer to an earlier
    // sync cannot pass for this one's; any answer for it follows everything sent before.
    Window probe = XCreateSimpleWindow(x.Dpy(), x.Root(), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(x.Dpy(), probe, PropertyChangeMask);
    Deadline deadline(kDefaultTimeout);
    bool done = false;
    while (!done && !deadline.Expired()) {
        SendToRoot(x, probe, "_NET_REQUEST_FRAME_EXTENTS", {0, 0, 0, 0, 0});
        done = x.TryWaitForEvent(FrameExtentsSetOn(x, probe), std::min(deadline.Remaining(), kResendInterval))
                   .has_value();
    }
    XDestroyWindow(x.Dpy(), probe);
    XFlush(x.Dpy());
    if (!done) {
        throw TimeoutError("the window manager to answer _NET_REQUEST_FRAME_EXTENTS", deadline.Timeout());
    }
}

std::vector<long> FrameExtents(XClient& x, Window window)
{
    return LongsProperty(x, window, "_NET_FRAME_EXTENTS");
}

}  // namespace e2e
