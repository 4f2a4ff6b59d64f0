// Keys as the controls receive them, from the system's key messages.
#pragma once

#include "vcl/toolkit/Keys.h"
#include "vcl/win32/SystemHeaders.h"

// The key code of a WM_KEYDOWN's virtual key: the same value where the class
// library knows the key, else 0.
TKeyCode KeyCodeOf(WPARAM virtualKey);

// The shift keys held down as the message being handled was sent.
TShiftState CurrentShiftState();
