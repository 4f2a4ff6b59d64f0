// Reading the text of the CLIPBOARD or of the PRIMARY selection as the program's
// own X client, sent at once or in pieces (INCR), while the message loop goes on
// answering.
#pragma once

// FLTK's own reader loses a long text now and then (it deletes the first piece
// before reading it) and waits for the pieces with the loop stopped.

#include "vcl/toolkit/Toolkit.h"

#include <functional>
#include <string_view>

class Fl_Widget;

// Asks the owner of the selection that kind names for its text and hands it, UTF-8, to deliver from
// the loop, under the application's guard. Nothing is delivered where there is
// no owner or no text, where requestor is gone by then, or where a newer request
// has replaced this one. A text over 16 MB is refused with the beep.
void RequestClipboardText(TClipboardKind kind, Fl_Widget& requestor,
                          std::function<void(std::string_view utf8)> deliver);
