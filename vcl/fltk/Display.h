// The X display under FLTK: opening it, its resolution, the font that stands in
// for the Windows system's Japanese faces, and the beep.
#pragma once

// Opens the display once, with the user's locale for everything but numbers
// and the session's input method.
// Throws Exception naming the display when it cannot be opened, where the
// toolkit alone would end the process.
void EnsureDisplay();

// Xft.dpi from the X resources, 96 where it is not set. Opens the display.
int DisplayPixelsPerInch();

// The toolkit's font index of IPAPGothic, registered on first use.
int UiFont();

// The system's default beep, sent at once.
void Beep();
