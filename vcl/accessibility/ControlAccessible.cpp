// TControlAccessible: what every control gives of itself, and its place among
// the others.
#include "vcl/accessibility/ControlAccessible.h"

#include "vcl/accessibility/AccessibleTree.h"
#include "vcl/controls/WinControl.h"

TAccessibleRole TControlAccessible::Role() const
{
    return control_.AccessibleRole();
}

std::string TControlAccessible::Name() const
{
    return control_.AccessibleName();
}

TAccessibleStates TControlAccessible::States() const
{
    return control_.AccessibleStates();
}

TAccessible* TControlAccessible::Parent() const
{
    // Null where the control has no parent or the parent's object was not made yet; forms override
    // this with the application.
    return control_.Parent() != nullptr ? control_.Parent()->AccessibleObject() : nullptr;
}

std::vector<TControl*> TControlAccessible::ShownChildren() const
{
    std::vector<TControl*> shown;
    // Only a TWinControl holds child controls; any other control has no children.
    if (const auto* container = dynamic_cast<const TWinControl*>(&control_)) {
        for (int i = 0; i < container->ControlCount(); ++i) {
            if (container->Controls(i)->Visible()) {
                shown.push_back(container->Controls(i));
            }
        }
    }
    return shown;
}

int TControlAccessible::ChildCount() const
{
    return static_cast<int>(ShownChildren().size());
}

TAccessible* TControlAccessible::Child(int index) const
{
    const std::vector<TControl*> shown = ShownChildren();
    if (index < 0 || index >= static_cast<int>(shown.size())) {
        return nullptr;
    }
    // The shown children are gathered anew on each call, so an index holds only until a sibling is
    // shown or hidden.
    return &tree_.ObjectOf(*shown[static_cast<std::size_t>(index)]);
}

std::vector<TAccessible*> TControlAccessible::Related(TAccessibleRelation relation) const
{
    std::vector<TAccessible*> related;
    for (TControl* control : control_.AccessibleRelated(relation)) {
        related.push_back(&tree_.ObjectOf(*control));
    }
    return related;
}

TRect TControlAccessible::ScreenBounds() const
{
    // Left and Top are relative to the parent, so the parent's screen rectangle is added: a
    // control at (10, 5) in a form whose client area starts at (100, 200) lands at (110, 205); the
    // recursion ends at a form, which answers with its client origin.
    TRect bounds{0, 0, control_.Width(), control_.Height()};
    if (TWinControl* parent = control_.Parent()) {
        const TRect area = tree_.ObjectOf(*parent).ScreenBounds();
        bounds.X = area.X + control_.Left();
        bounds.Y = area.Y + control_.Top();
    }
    return bounds;
}

bool TControlAccessible::GrabFocus()
{
    auto* control = dynamic_cast<TWinControl*>(&control_);
    // All three states must be set: a hidden, disabled or unfocusable control, or one that is no
    // TWinControl, is refused without calling SetFocus.
    if (control == nullptr || (States() & (asFocusable | asShowing | asEnabled)) != (asFocusable | asShowing | asEnabled)) {
        return false;
    }
    control->SetFocus();
    return true;
}
