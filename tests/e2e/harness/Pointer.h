// Clicking and dragging as a user would, through XTest: clicks at a point given
// in a window's own client coordinates, drags in screen coordinates.
#pragma once

#include "tests/e2e/harness/XClient.h"

#include <functional>

namespace e2e {

class Pointer {
public:
    explicit Pointer(XClient& x) : x_(x) {}

    void ClickAt(Window window, int clientX, int clientY, unsigned int button = Button1);
    // Presses at one point of the screen, moves to another in steps, releases
    // there; between the steps the settle action waits for whoever follows the
    // drag (a window manager takes it up only as it reads each event).
    void DragOnScreen(int fromX, int fromY, int toX, int toY, unsigned int button,
                      const std::function<void()>& settle);

private:
    XClient& x_;
};

}  // namespace e2e
