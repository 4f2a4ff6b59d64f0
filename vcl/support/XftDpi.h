// The screen resolution that the desktop sets for Xft, read out of the X resource
// manager string; reads the string only, so that any set of resources can be tried.
#pragma once

#include <string_view>

// The value of the line "Xft.dpi:" of resources ("Xft.dpi:\t144\n..."), rounded to
// whole pixels per inch; 0 where the first such line has no number from 1 to
// 10000 after its blanks, or where there is no such line.
int XftDpiOf(std::string_view resources);
