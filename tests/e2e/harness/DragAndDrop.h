// Drag and drop by the XDND protocol, as other applications do it: a drag that
// the harness moves over a window and then drops or leaves, another
// application dragging a text onto whatever window lies under a point, and
// another application's window that takes drops and reads their text.
#pragma once

#include "tests/e2e/harness/Clipboard.h"
#include "tests/e2e/harness/WindowTree.h"
#include "tests/e2e/harness/XClient.h"

#include <array>
#include <string>

namespace e2e {

// One drag over an XdndAware window, from the harness's own window, of a text
// named text/plain;charset=utf-8 and UTF8_STRING (the source owns XdndSelection).
class XdndDrag {
public:
    // Throws if the window is not XdndAware.
    XdndDrag(XClient& x, Window target);

    // Moves the drag to a point of the screen over the target, entering it the
    // first time; returns, once the target has answered, whether it would take
    // a drop there.
    bool MoveTo(int rootX, int rootY);
    void Leave();
    // Drops where the drag was moved last; returns once the target says it is
    // done with the text (XdndFinished).
    void Drop();

private:
    void Send(const std::string& message, const std::array<long, 5>& data);
    XEvent WaitForReply(const std::string& message, const std::string& what);

    XClient& x_;
    Window target_;
    long version_;
    bool entered_ = false;
};

// The first XdndAware window, from the root down, that holds a point of the
// screen, as a drag source looks for it under the pointer; None if there is none.
Window XdndAwareWindowAt(XClient& x, int rootX, int rootY);

// Another application that drags a text, on a connection of its own.
class DragSource {
public:
    explicit DragSource(const std::string& displayName);

    // Drags utf8 to a point of the screen and drops it on the window there if
    // that window takes it there; returns whether it did, once the window has
    // finished with it.
    bool DropAt(const std::string& utf8, int rootX, int rootY);

private:
    XClient client_;
    Clipboard selection_;
};

// Another application's window, on a connection of its own, that takes any text
// dropped on it. It never takes the focus.
class DropTarget {
public:
    // Shows the window at a place of the screen (its client area).
    DropTarget(const std::string& displayName, const Rect& where);

    Window TopWindow() const { return window_; }
    // Waits until a drag has come over the window and been answered.
    void WaitForDragOver();
    // Waits for a drop, reads its text as UTF8_STRING, and tells the source
    // that it is done with it.
    std::string WaitForDrop();

private:
    void OnMessage(const XClientMessageEvent& message);

    XClient client_;
    Clipboard selection_;
    Window window_ = 0;
    Window source_ = 0;
    bool draggedOver_ = false;
    bool dropped_ = false;
};

}  // namespace e2e
