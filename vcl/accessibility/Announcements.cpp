// The events that announce the controls' changes, from what the controls and
// their objects say now.
#include "vcl/accessibility/Announcements.h"

#include "vcl/accessibility/AccessibleTree.h"
#include "vcl/accessibility/ApplicationAccessible.h"
#include "vcl/accessibility/TextAccessible.h"
#include "vcl/controls/Form.h"

namespace {

// The object that lists control among its children, where it exists.
TAccessible* ParentObject(TAccessibleTree& tree, const TControl& control)
{
    // A control with a parent is listed by its parent's object, which may not exist yet; only a
    // parentless control goes to the application, and only when it is one of the screen's forms
    // (PlaceOf not -1).
    if (const TWinControl* parent = control.Parent()) {
        return parent->AccessibleObject();
    }
    return tree.Root().PlaceOf(control) >= 0 ? &tree.Root() : nullptr;
}

// The place the control has, or would have once shown, among those children:
// only the shown controls before it count, so the place is the same shown or hidden.
int PlaceOf(TAccessibleTree& tree, const TControl& control)
{
    const TWinControl* parent = control.Parent();
    if (parent == nullptr) {
        return tree.Root().PlaceOf(control);
    }
    // Counts the visible siblings before control: with siblings A shown, B hidden, then control,
    // the place is 1 whether control is shown or hidden, so ChildRemoved gives the offset it had.
    int place = 0;
    for (int i = 0; i < parent->ControlCount() && parent->Controls(i) != &control; ++i) {
        place += parent->Controls(i)->Visible() ? 1 : 0;
    }
    return place;
}

} // namespace

void AnnounceVisibility(TAccessibleTree& tree, TControl& control, bool visible)
{
    if (TAccessible* own = control.AccessibleObject()) {
        // Only an existing object hears its own states; asShowing is read back from States, since
        // a control shown under a hidden parent still does not show.
        NotifyStateChange(*own, asVisible, visible);
        NotifyStateChange(*own, asShowing, (own->States() & asShowing) != 0);
    }
    if (TAccessible* parent = ParentObject(tree, control)) {
        TAccessibleEvent event{visible ? TAccessibleEventKind::ChildAdded : TAccessibleEventKind::ChildRemoved, parent};
        event.Offset = PlaceOf(tree, control);
        // ObjectOf makes the child's object where it is missing, so the listener can be handed a
        // child it has not read yet.
        event.Child = &tree.ObjectOf(control);
        NotifyAccessible(event);
    }
}

void AnnounceEnabled(TControl& control)
{
    if (TAccessible* own = control.AccessibleObject()) {
        NotifyStateChange(*own, asEnabled, (own->States() & asEnabled) != 0);
    }
}

void AnnounceName(TControl& control)
{
    if (TAccessible* own = control.AccessibleObject()) {
        NotifyAccessible(TAccessibleEventKind::NameChanged, *own);
    }
}

void AnnounceText(TControl& control)
{
    // dynamic_cast of a null or non-text object gives null, so only a text field whose object
    // already exists compares and announces.
    if (auto* field = dynamic_cast<TTextFieldAccessible*>(control.AccessibleObject())) {
        field->Changed();
    }
}

void AnnounceGone(TControl& control)
{
    if (TAccessible* own = control.AccessibleObject()) {
        NotifyAccessible(TAccessibleEventKind::Destroyed, *own);
    }
}

void AnnounceActivation(TAccessibleTree& tree, TForm& form, bool active)
{
    // The form's object is made here if missing, so that a window becoming active is heard even
    // before the listener has read it.
    TAccessible& own = tree.ObjectOf(form);
    NotifyAccessible(active ? TAccessibleEventKind::WindowActivated : TAccessibleEventKind::WindowDeactivated, own);
    NotifyStateChange(own, asActive, active);
    // The focused control follows its window: it gains asFocused on activation and loses it on
    // deactivation.
    if (TWinControl* focused = form.ActiveControl()) {
        NotifyStateChange(tree.ObjectOf(*focused), asFocused, active);
    }
}

void AnnounceFocus(TAccessibleTree& tree, TWinControl* former, TWinControl* control)
{
    // The former control is told only where its object exists; the new one's object is made, so
    // that gaining the focus is told in every case.
    if (former != nullptr && former->AccessibleObject() != nullptr) {
        NotifyStateChange(*former->AccessibleObject(), asFocused, false);
    }
    if (control != nullptr) {
        NotifyStateChange(tree.ObjectOf(*control), asFocused, true);
    }
}
