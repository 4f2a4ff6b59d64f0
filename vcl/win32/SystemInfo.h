// What the system tells about the program's surroundings: the executable's
// path, the screen's resolution and work area, the user's time format.
#pragma once

#include "vcl/toolkit/Geometry.h"

#include <string>

// UTF-8, empty where the system does not tell.
std::string ExecutablePathOfProcess();
// The system's DPI, to which the manifest declares the program aware.
int SystemPixelsPerInch();
TRect PrimaryWorkArea();
// The user's time format (LOCALE_STIMEFORMAT) in strftime notation.
std::string UserTimeFormat();
