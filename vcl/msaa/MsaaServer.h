// The answer of a form's window to a screen reader's WM_GETOBJECT: the form's
// object of the accessibility model, as an IAccessible.
#pragma once

#include "vcl/win32/SystemHeaders.h"

#include <optional>

class TControl;

// The result for WM_GETOBJECT of form's window; nothing for the objects that the
// system answers itself (the window's frame, its caret, its scroll bars).
std::optional<LRESULT> AnswerGetObject(HWND window, TControl& form, WPARAM wParam, LPARAM lParam);
