// TFormAccessible: a form as assistive technology sees it: the role, name and
// states that the form gives (a frame, a dialog while modal, an alert for a
// message box; named by its title bar), its client area on the screen, and the
// application's object (vcl/accessibility/ApplicationAccessible) as its parent.
#pragma once

#include "vcl/accessibility/ControlAccessible.h"

class TForm;

class TFormAccessible final : public TControlAccessible {
public:
    TFormAccessible(TAccessibleTree& tree, TForm& form);

    TAccessible* Parent() const override;
    TRect ScreenBounds() const override;

private:
    TForm& Form() const;
};
