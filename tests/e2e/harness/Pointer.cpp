// Pointer motion and a button press and release through XTest, at screen
// coordinates translated from the window's client coordinates.
#include "tests/e2e/harness/Pointer.h"

#include <X11/extensions/XTest.h>

namespace e2e {

void Pointer::ClickAt(Window window, int clientX, int clientY, unsigned int button)
{
    int screenX = 0;
    int screenY = 0;
    Window child = None;
    XTranslateCoordinates(x_.Dpy(), window, x_.Root(), clientX, clientY, &screenX, &screenY, &child);
    XTestFakeMotionEvent(x_.Dpy(), DefaultScreen(x_.Dpy()), screenX, screenY, CurrentTime);
    XTestFakeButtonEvent(x_.Dpy(), button, True, CurrentTime);
    XTestFakeButtonEvent(x_.Dpy(), button, False, CurrentTime);
    XFlush(x_.Dpy());
}

}  // namespace e2e
