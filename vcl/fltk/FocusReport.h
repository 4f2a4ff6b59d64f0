// The forms' view of FLTK's focus: which window is active and which control of
// it has the keyboard focus, told after every wait of the loop.
#pragma once

// Apart from the loop's plumbing, as the class library's TScreen and Xlib's
// Screen cannot meet in one file.
void ReportFocus();
