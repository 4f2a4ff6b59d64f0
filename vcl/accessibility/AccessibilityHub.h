// The controls' one door into the accessibility model: a control says here what
// changed about it, and nothing more; the model above the controls, once it is
// there, decides what a listener hears of it.
#pragma once

// Nothing passes while nothing listens (SetAccessibilityListener), nor where
// the model is not in the program (it joins wherever a bridge or a test reads
// it, vcl/accessibility/AccessibilityModel.h).

class TControl;
class TForm;
class TWinControl;

enum class TAccessibleChange {
    Shown,     // its window shows it, or hides it: told only once it has a window
    Hidden,
    Enabled,   // Enabled changed
    Renamed,   // Caption changed
    Text,      // a text field's text, caret or selection
    Gone,      // the control is being destroyed: only its TControl part is left
};

// The model's side of the door.
class TAccessibleModel {
public:
    virtual void Changed(TControl& control, TAccessibleChange change) = 0;
    // The form is the window the user works in now, or no longer; its control
    // with the keyboard focus (TForm::ActiveControl) gains or loses it with it.
    virtual void Activated(TForm& form, bool active) = 0;
    // In the active form, the keyboard focus went from former to control (either may be null).
    virtual void FocusMoved(TWinControl* former, TWinControl* control) = 0;

protected:
    ~TAccessibleModel() = default;
};

void AttachAccessibleModel(TAccessibleModel& model);

// The controls' side.
void AccessibleChanged(TControl& control, TAccessibleChange change);
void AccessibleActivated(TForm& form, bool active);
void AccessibleFocusMoved(TWinControl* former, TWinControl* control);
