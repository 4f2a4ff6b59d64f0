// The running executable's path as Linux tells it, for the X11 back end and the
// unit tests' fake alike (the Windows back end asks its own system).
#pragma once

#include <string>

// What /proc/self/exe links to; empty where it tells nothing or does not fit a path.
std::string ExecutablePathOfProcess();
