// The door between the controls and the accessibility model: the model once it
// is there, and the controls' news passed on to it while a listener hears.
#include "vcl/accessibility/AccessibilityHub.h"

#include "vcl/accessibility/Accessible.h"

namespace {

// A plain pointer, constant-initialised: controls freed after main still find it.
constinit TAccessibleModel* attached = nullptr;

// The model, where it is there and something listens; else null.
TAccessibleModel* Hearing()
{
    return AccessibilityListening() ? attached : nullptr;
}

} // namespace

void AttachAccessibleModel(TAccessibleModel& model)
{
    attached = &model;
}

void AccessibleChanged(TControl& control, TAccessibleChange change)
{
    if (TAccessibleModel* model = Hearing()) {
        model->Changed(control, change);
    }
}

void AccessibleActivated(TForm& form, bool active)
{
    if (TAccessibleModel* model = Hearing()) {
        model->Activated(form, active);
    }
}

void AccessibleFocusMoved(TWinControl* former, TWinControl* control)
{
    if (TAccessibleModel* model = Hearing()) {
        model->FocusMoved(former, control);
    }
}
