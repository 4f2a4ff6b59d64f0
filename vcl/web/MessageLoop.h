// The program's side of the page's events: each one taken in the wait and
// handed to its control, then where the focus went.
#pragma once

#include "vcl/toolkit/Keys.h"
#include "vcl/web/Dom.h"

#include <string>

// Waits for the page's next event and handles it under the dispatch guard.
void WaitForPageEvent();
// A key on the element id: its control first (KeyDown, then the characters it
// types), then its form's dialog keys, then the focus cycle for Tab.
void SendKey(int id, TKeyCode key, TShiftState shift, const std::string& typed);
