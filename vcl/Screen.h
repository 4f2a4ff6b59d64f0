// The screen the program shows on: opening the X display, its resolution, the
// font that stands in for the Windows system's Japanese faces, and the beep.
#pragma once

// Opens the display once, with the user's locale for everything but numbers.
// Throws Exception naming the display when it cannot be opened, where the
// toolkit alone would end the process.
void EnsureDisplay();

// The screen's resolution in pixels per inch: Xft.dpi from the X resources, 96
// where it is not set. Opens the display.
int ScreenPixelsPerInch();

// A length designed at 96 pixels per inch, in this screen's pixels.
int ScaleToScreen(int designPixels);

// The toolkit's font index of IPAPGothic, registered on first use.
int UiFont();

// The pixel size of the system's message font at this screen's resolution.
int MessageFontSize();

// The system's default beep, sent at once.
void Beep();
