// What a listener hears of the controls' changes (AccessibilityHub.h): the
// events, told to objects that exist, or made for where the listener must hear
// of a control it may not know yet (a child shown, a window activated, the focus gained).
#pragma once

class TAccessibleTree;
class TControl;
class TForm;
class TWinControl;

// A control shown or hidden: to its own object, and to the object whose
// children change (its parent's, the application's for a form).
void AnnounceVisibility(TAccessibleTree& tree, TControl& control, bool visible);
void AnnounceEnabled(TControl& control);
void AnnounceName(TControl& control);
// A text field's text, caret or selection, as it differs from what was told last.
void AnnounceText(TControl& control);
void AnnounceGone(TControl& control);
void AnnounceActivation(TAccessibleTree& tree, TForm& form, bool active);
void AnnounceFocus(TAccessibleTree& tree, TWinControl* former, TWinControl* control);
