// What a user asks of the window manager, sent as the EWMH and ICCCM messages
// that a pager or the title bar would send, and a way to wait until the window
// manager has handled everything asked so far.
#pragma once

#include "tests/e2e/harness/WindowTree.h"
#include "tests/e2e/harness/XClient.h"

namespace e2e {

void RequestMaximise(XClient& x, Window window);
void RequestFullScreen(XClient& x, Window window);
// Activation as a taskbar asks for it: the window is raised and given the focus.
void RequestActivate(XClient& x, Window window);
// A resize through the core protocol, which the window manager intercepts.
void RequestResize(XClient& x, Window window, int width, int height);
void RequestMoveResize(XClient& x, Window window, const Rect& rect);
// Close as the window manager's close button does: _NET_CLOSE_WINDOW to the window manager.
void RequestClose(XClient& x, Window window);
// Close as the window manager itself does it: WM_DELETE_WINDOW to the window.
void SendDeleteWindow(XClient& x, Window window);
// Returns once the window manager has handled every request sent before: it
// answers _NET_REQUEST_FRAME_EXTENTS in the order of its queue.
void SyncWithWindowManager(XClient& x);
// The frame's widths: left, right, top, bottom.
std::vector<long> FrameExtents(XClient& x, Window window);

}  // namespace e2e
