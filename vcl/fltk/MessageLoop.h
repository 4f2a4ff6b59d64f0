// The plumbing under the message loop: the guard around every window event, the
// signals and the loss of the X server that end the program with exit code 0.
#pragma once

#include <functional>
#include <string>

struct TIconPicture;

// Opens the display if that has not happened yet and installs, once, what the
// loop needs: the guard (DispatchGuard.h) through which every X event is
// dispatched, the handler that ends the process with exit code 0 when the X
// server goes away, the watch that turns SIGTERM, SIGHUP and SIGINT into a call
// of terminationRequested from the loop, and the application's title and icon
// (if any) as every window's (ApplicationIdentity.h). Throws Exception where no
// display can be opened.
void PrepareMessageLoop(std::function<void()> terminationRequested, const std::string& applicationTitle,
                        const TIconPicture* icon);

// Waits for the next message and handles it under the dispatch guard: a failure
// anywhere in the toolkit's dispatch, its redraws or its selection delivery is
// handled there, and the caller's loop goes on.
void WaitForMessage();

// Has the loop run the toolkit's queued calls once the current event is handled.
void WakeLoop();
