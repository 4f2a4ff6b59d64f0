// Clicking and dragging as a user would, through XTest: clicks at a point given
// in a window's own client coordinates, drags in screen coordinates.
#pragma once

#include "tests/e2e/harness/XClient.h"

#include <functional>

namespace e2e {

class Pointer {
public:
    explicit Pointer(XClient& x) : x_(x) {}

    // Every click and every step of a drag is followed by this wait, when set.
    // A window manager holds each button press on a window until it has seen it
    // (to focus and raise), while keys pass on at once; without the wait, keys
    // typed next would reach the program before the click, and a drag would be
    // over before the window manager took it up.
    void SetSettle(std::function<void()> settle) { settle_ = std::move(settle); }

    void ClickAt(Window window, int clientX, int clientY, unsigned int button = Button1);
    // Presses at one point of the screen, moves to another in steps, releases
    // there, once beforeRelease has returned where it is set: a wait for what
    // follows the pointer (a drag of the program's own) to have followed it.
    void DragOnScreen(int fromX, int fromY, int toX, int toY, unsigned int button = Button1,
                      const std::function<void()>& beforeRelease = {});
    // A quick flick with the first button: the press, one move and the release
    // go out together, so that a program may read the move with the release.
    void FlickOnScreen(int fromX, int fromY, int toX, int toY);

private:
    void Settle();

    XClient& x_;
    std::function<void()> settle_;
};

}  // namespace e2e
