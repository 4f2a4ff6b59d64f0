// What the program tells the window manager about a top-level window besides
// what the toolkit does: the ICCCM names in an encoding every reader decodes,
// the window a dialog belongs to, and the request to make a window active.
#pragma once

#include <string>

class Fl_Window;

// Sets WM_NAME and WM_ICON_NAME (UTF-8 texts) as type UTF8_STRING. The toolkit
// writes the UTF-8 bytes there as STRING (Latin-1), which
// every reader of those names shows garbled, whenever it makes the X window or
// is given a label: call this after each. Does nothing while the window is not shown.
void SetWindowNames(Fl_Window& window, const std::string& name, const std::string& iconName);

// Marks a shown dialog as belonging to a shown owner, for the window manager.
void SetTransientFor(Fl_Window& dialog, Fl_Window& owner);

// Asks the window manager to make the shown window active again (EWMH, as from an application).
void RequestActivation(const Fl_Window& window);
