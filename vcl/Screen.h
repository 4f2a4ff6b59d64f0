// TScreen: the screen the program shows on, as far as the layout needs it.
#pragma once

// Xlib's headers name a type Screen as well: a back end that includes them
// asks its own display, not this object.

class TScreen {
public:
    // Pixels per inch: the user's setting where the toolkit has one, else 96.
    // Opens the display.
    int PixelsPerInch() const;
};

extern TScreen* Screen;

// A length designed at 96 pixels per inch, in this screen's pixels.
int ScaleToScreen(int designPixels);
