// TFormAccessible: a form as assistive technology sees it: a frame, or a dialog
// while it is modal (an alert for a message box), named by its title bar,
// active or not; its parent is the
// application's object (ApplicationAccessible()), whose children are the shown forms.
#pragma once

#include "vcl/accessibility/ControlAccessible.h"

class TForm;

class TFormAccessible final : public TControlAccessible {
public:
    // A message box is an alert; another form is a frame, or a dialog while modal.
    TFormAccessible(TForm& form, bool messageBox);

    TAccessibleRole Role() const override;
    std::string Name() const override;
    TAccessibleStates States() const override;
    TRect ScreenBounds() const override;

private:
    TForm& Form() const;

    bool messageBox_;
};
