// The application's own window, as the class library has one on Windows: a
// window of no size that owns every form, so that the taskbar shows one entry
// for the program, with the application's title; and the window that hears
// what is meant for the whole program (the session's end, a close from the
// taskbar, the clipboard's text on its way to a requestor).
#pragma once

#include "vcl/win32/SystemHeaders.h"

#include <functional>
#include <string>

// Made on first use; throws Exception where the system refuses it.
HWND ApplicationWindow();
void SetApplicationTitle(const std::string& utf8);
// Shown while a form that it owns is shown (the taskbar entry), hidden otherwise.
void UpdateApplicationWindow();
// Minimises the program, as its taskbar entry: the application window, and
// the forms it owns out of sight until it is restored.
void MinimiseApplication();
// What the end of the session calls, from the loop.
void SetSessionEndHandler(std::function<void()> ended);
