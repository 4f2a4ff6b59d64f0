// The benchmark's one way of waiting on the X server: for the next event, up to a deadline.
#pragma once

#include <X11/Xlib.h>

#include <chrono>

// Takes the next event into event; false once the deadline has passed without one.
bool WaitForEvent(Display* display, XEvent& event, std::chrono::steady_clock::time_point deadline);
