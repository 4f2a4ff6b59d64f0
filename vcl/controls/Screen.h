// TScreen: the screen the program shows on, as far as the layout needs it.
#pragma once

// Xlib's headers name a type Screen as well: a back end that includes them
// asks its own display, not this object.

#include <vector>

class TForm;
class TWinControl;

class TScreen {
public:
    // Pixels per inch: the user's setting where the toolkit has one, else 96.
    // Opens the display.
    int PixelsPerInch() const;

    // Every form that exists, shown or not, the oldest first.
    int FormCount() const;
    TForm* Forms(int index) const;
    // TForm's side: a form comes and goes.
    void AddForm(TForm* form);
    void RemoveForm(TForm* form);

    // The toolkit's word, after each message it handled, of the window the user
    // works in (null: none of the program's) and the control of it that has the
    // keyboard focus (null: none, or the window itself). Each form hears whether
    // it is active (TForm::WindowActivated), the active one where its focus is.
    void FocusMoved(TForm* activeForm, TWinControl* focusedControl);

private:
    static std::vector<TForm*> AllForms();
};

extern TScreen* Screen;

// A length designed at 96 pixels per inch, in this screen's pixels.
int ScaleToScreen(int designPixels);
