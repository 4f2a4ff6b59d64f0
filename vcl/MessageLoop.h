// The plumbing under the message loop: the guard around every window event, the
// signals and the loss of the X server that end the program with exit code 0.
#pragma once

// Opens the display if that has not happened yet and installs, once, what the
// loop needs: the guard through which every X event is dispatched, the handler
// that ends the process with exit code 0 when the X server goes away, the
// watch that turns SIGTERM, SIGHUP and SIGINT into Application->Terminate(), and
// the application icon as every window's default. Throws Exception where no
// display can be opened.
void PrepareMessageLoop();
