// The input method that typed keys go through: the one that the session names
// (ibus or fcitx through XIM), where it runs, or else Xlib's own composing.
#pragma once

#include <X11/Xlib.h>

// Chooses it before FLTK opens its input method on the display. Asks the X
// server nothing unless XMODIFIERS names an input method.
void ChooseInputMethod(Display* display);
