// Pointer motion and button presses and releases through XTest.
#include "tests/e2e/harness/Pointer.h"

#include <X11/extensions/XTest.h>

namespace e2e {
namespace {

// A window manager follows a drag by its motion events; a few steps make it one.
constexpr int kDragSteps = 8;

}  // namespace

void Pointer::ClickAt(Window window, int clientX, int clientY, unsigned int button)
{
    int screenX = 0;
    int screenY = 0;
    Window child = None;
    // The client point is turned into root coordinates, because XTest motion is absolute on the
    // default screen. The child window found is not used.
    XTranslateCoordinates(x_.Dpy(), window, x_.Root(), clientX, clientY, &screenX, &screenY, &child);
    XTestFakeMotionEvent(x_.Dpy(), DefaultScreen(x_.Dpy()), screenX, screenY, CurrentTime);
    XTestFakeButtonEvent(x_.Dpy(), button, True, CurrentTime);
    XTestFakeButtonEvent(x_.Dpy(), button, False, CurrentTime);
    // Settle runs only after the release, so the press and release go out together, as one click.
    Settle();
}

void Pointer::DragOnScreen(int fromX, int fromY, int toX, int toY, unsigned int button,
                           const std::function<void()>& beforeRelease)
{
    int screen = DefaultScreen(x_.Dpy());
    XTestFakeMotionEvent(x_.Dpy(), screen, fromX, fromY, CurrentTime);
    XTestFakeButtonEvent(x_.Dpy(), button, True, CurrentTime);
    // Settle runs after the press, so the window manager has taken up the press before any motion
    // arrives.
    Settle();
    for (int step = 1; step <= kDragSteps; ++step) {
        // Integer steps land exactly on the target at the last step. For example, from 100 to 180,
        // step 3 gives 100 + 80*3/8 = 130, and step 8 gives 180.
        XTestFakeMotionEvent(x_.Dpy(), screen, fromX + (toX - fromX) * step / kDragSteps,
                             fromY + (toY - fromY) * step / kDragSteps, CurrentTime);
        Settle();
    }
    if (beforeRelease) {
        beforeRelease();
    }
    XTestFakeButtonEvent(x_.Dpy(), button, False, CurrentTime);
    Settle();
}

void Pointer::FlickOnScreen(int fromX, int fromY, int toX, int toY)
{
    int screen = DefaultScreen(x_.Dpy());
    XTestFakeMotionEvent(x_.Dpy(), screen, fromX, fromY, CurrentTime);
    XTestFakeButtonEvent(x_.Dpy(), Button1, True, CurrentTime);
    // No Settle runs between these events. All four are flushed at once by the single Settle
    // below.
    XTestFakeMotionEvent(x_.Dpy(), screen, toX, toY, CurrentTime);
    XTestFakeButtonEvent(x_.Dpy(), Button1, False, CurrentTime);
    Settle();
}

void Pointer::Settle()
{
    XFlush(x_.Dpy());
    // Without a settle function set, a click or drag step only flushes the queued events to the
    // server.
    if (settle_) {
        settle_();
    }
}

}  // namespace e2e
