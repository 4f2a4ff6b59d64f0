// TControlAccessible: a control as assistive technology sees it: its role, its
// caption as name, its states from its properties, its shown children, the
// labels that name it, its place on the screen. The base of every control's object.
#pragma once

#include "vcl/accessibility/Accessible.h"

#include <vector>

class TControl;

class TControlAccessible : public TAccessible {
public:
    TControlAccessible(TControl& control, TAccessibleRole role) : control_(control), role_(role) {}

    TAccessibleRole Role() const override { return role_; }
    // The caption, or else the caption of the label whose FocusControl it is.
    std::string Name() const override;
    TAccessibleStates States() const override;
    TAccessible* Parent() const override;
    // The visible child controls, in their order on the parent.
    int ChildCount() const override;
    TAccessible* Child(int index) const override;
    std::vector<TAccessible*> Related(TAccessibleRelation relation) const override;
    TRect ScreenBounds() const override;
    bool GrabFocus() override;

protected:
    TControl& Control() const { return control_; }

private:
    std::vector<TControl*> ShownChildren() const;

    TControl& control_;
    TAccessibleRole role_;
};

// What the controls announce, while something listens: a control shown or
// hidden (to its own object and to its parent's, whose children change; index
// is its place among them while shown), enabled or disabled, renamed.
void AnnounceVisibility(TControl& control, bool visible, int index);
// The place the control has, or would have once shown, among its parent's
// accessible children (the application's for a form).
int AccessibleIndex(const TControl& control);
void AnnounceEnabled(TControl& control);
void AnnounceName(TControl& control);
