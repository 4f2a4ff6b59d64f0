// Finding the program's windows in the window tree and reading where they are:
// client area, the frame around it, map state and keyboard focus.
#pragma once

#include "tests/e2e/harness/XClient.h"

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool operator==(const Rect&) const = default;
};

std::string Describe(const Rect& rect);

// The client windows (those with WM_CLASS) of one program: by _NET_WM_PID where the
// window carries it, else by the instance name of WM_CLASS.
std::vector<Window> ProgramWindows(XClient& x, pid_t pid, const std::string& wmClassName);
bool IsShown(XClient& x, Window window);
// The client area: its origin on the screen and its size.
Rect ClientRect(XClient& x, Window window);
// The window manager's frame: the ancestor of the window just below the root.
Window FrameOf(XClient& x, Window window);
Rect OuterRect(XClient& x, Window window);
// Whether the keyboard focus is on the window or inside it.
bool HasFocus(XClient& x, Window window);

}  // namespace e2e
