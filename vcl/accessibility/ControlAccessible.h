// TControlAccessible: a control as assistive technology sees it: the role, the
// name, the states and the related controls that the control gives, its shown
// children, its place on the screen. The base of every control's object.
#pragma once

#include "vcl/accessibility/Accessible.h"

#include <vector>

class TAccessibleTree;
class TControl;

class TControlAccessible : public TAccessible {
public:
    TControlAccessible(TAccessibleTree& tree, TControl& control) : tree_(tree), control_(control) {}

    TAccessibleRole Role() const override;
    std::string Name() const override;
    TAccessibleStates States() const override;
    // The parent control's object, where it was made.
    TAccessible* Parent() const override;
    // The visible child controls, in their order on the parent.
    int ChildCount() const override;
    TAccessible* Child(int index) const override;
    std::vector<TAccessible*> Related(TAccessibleRelation relation) const override;
    // From the parent's place on the screen; at the top, from the origin.
    TRect ScreenBounds() const override;
    bool GrabFocus() override;

protected:
    TAccessibleTree& Tree() const { return tree_; }
    TControl& Control() const { return control_; }

private:
    std::vector<TControl*> ShownChildren() const;

    TAccessibleTree& tree_;
    TControl& control_;
};
