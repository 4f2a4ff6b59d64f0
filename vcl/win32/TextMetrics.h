// Text measured as the system draws it, for the layout of labels and the message box.
#pragma once

#include "vcl/toolkit/ControlPeers.h"
#include "vcl/toolkit/Geometry.h"

#include <string>

// One line, or wrapped at wrapWidth (> 0) as a wrapping label draws it; at least one line high.
TSize MeasureText(const TPeerFont& font, const std::string& utf8, int wrapWidth);
// The width of one line.
int MeasureTextWidth(const TPeerFont& font, const std::string& utf8);
