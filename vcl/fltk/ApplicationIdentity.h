// What the window manager knows the program by, beside each window's caption:
// the application's title and icon, given once, before the first window.
#pragma once

#include <string>

struct TIconPicture;

// The title becomes every window's icon title and window class as the window is
// made; the icon (if any) every window's, message boxes included.
void UseApplicationIdentity(const std::string& title, const TIconPicture* icon);
// The title given, in UTF-8; kept for as long as the program runs, as FLTK keeps
// the pointers it is given.
const std::string& ApplicationTitle();
