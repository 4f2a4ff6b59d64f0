// Where the message box puts its icon, text and button, and where it goes on the
// screen, from sizes that the toolkit measured; does no measuring itself.
#pragma once

#include "vcl/toolkit/Geometry.h"

struct TBoxLayout {
    TRect Window;    // on the screen
    TRect Icon;      // empty without the icon
    TRect Text;
    TRect Button;
};

// What the toolkit measured, in screen pixels, in the message font: the text
// wrapped at MessageTextWrapWidth (at least one line high, even when empty), and
// the caption on one line.
struct TMessageBoxSizes {
    int TextWidth = 0;
    int TextHeight = 0;
    int CaptionWidth = 0;
};

// A length designed at 96 pixels per inch, in the screen's pixels.
using TScaleToScreen = int (*)(int designPixels);

// The width at which the text wraps: half the work area's, as the class library's
// message dialogs do.
int MessageTextWrapWidth(const TRect& workArea);

// Icon and text side by side, the button centred below them, margins all round,
// the box centred on the work area. Wide enough for the caption as well, with room
// for the window manager's icon and buttons beside it in the title bar, so that
// the title bar shows all of it; never larger than the work area.
TBoxLayout LayOutMessageBox(const TMessageBoxSizes& sizes, bool withIcon, const TRect& workArea,
                            TScaleToScreen scale);
