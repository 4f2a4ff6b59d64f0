// The accessibility model's entry, for a bridge and for tests: the objects of
// the controls and of the application, made on first use. The model hears the
// controls' changes through the hub (AccessibilityHub.h) while something listens.
#pragma once

#include "vcl/accessibility/Accessible.h"

class TControl;

// control's object; the control keeps it and it goes with the control.
TAccessible& AccessibleOf(TControl& control);
// The root of the tree: the application, whose children are the shown forms.
TAccessible& ApplicationAccessible();
