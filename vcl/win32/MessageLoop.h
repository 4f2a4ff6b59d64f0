// The message loop: one message at a time, through the dialog manager for the
// forms (Tab between controls, Enter and Escape), under the dispatch guard.
#pragma once

#include "vcl/win32/SystemHeaders.h"

#include <functional>
#include <string>

// Once: the session's end and a WM_QUIT call terminationRequested from the loop,
// and the application window takes the application's title.
void PrepareMessageLoop(std::function<void()> terminationRequested, const std::string& applicationTitle);

// Handles the next message, or waits until one comes and returns, so that the
// caller sees at once what a message sent from elsewhere has changed; then tells
// the forms where the focus is (FocusReport.h).
void WaitForMessage();

// Has the loop run the toolkit's queued calls after the messages already
// queued: a thread message of the loop's own wakes it.
void WakeLoop();

// The message the loop is dispatching now, or null: how the focus came to a
// control (Tab or a click) is read from it.
const MSG* CurrentMessage();
