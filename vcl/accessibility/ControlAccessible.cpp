// TControlAccessible: what every control tells of itself, from its properties
// and its place among the others; and the announcements of their changes.
#include "vcl/accessibility/ControlAccessible.h"

#include "vcl/toolkit/DisplayText.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Label.h"
#include "vcl/controls/Screen.h"
#include "vcl/support/SysUtils.h"

#include <algorithm>

namespace {

std::string ShownText(const std::string& cp932)
{
    try {
        return ToDisplayText(cp932);
    } catch (const Exception&) {
        return {};   // a caption that cannot show is no name either
    }
}

// Whether control and every parent above it pass test.
template <class Test>
bool AllTheWayUp(const TControl& control, Test test)
{
    for (const TControl* c = &control; c != nullptr; c = c->Parent()) {
        if (!test(*c)) {
            return false;
        }
    }
    return true;
}

// The labels that name control: those of its owner whose FocusControl it is.
std::vector<TLabel*> LabelsOf(const TControl& control)
{
    std::vector<TLabel*> labels;
    if (const TComponent* owner = control.Owner()) {
        for (int i = 0; i < owner->ComponentCount(); ++i) {
            auto* label = dynamic_cast<TLabel*>(owner->Components(i));
            if (label != nullptr && label->FocusControl() == &control) {
                labels.push_back(label);
            }
        }
    }
    return labels;
}

TAccessible* ParentAccessible(TControl& control)
{
    if (control.Parent() != nullptr) {
        return control.Parent()->AccessibleIfMade();
    }
    return dynamic_cast<TForm*>(&control) != nullptr ? &ApplicationAccessible() : nullptr;
}

} // namespace

std::string TControlAccessible::Name() const
{
    if (!control_.Caption().empty()) {
        return ShownText(control_.Caption());
    }
    const std::vector<TLabel*> labels = LabelsOf(control_);
    return labels.empty() ? std::string() : ShownText(labels.front()->Caption());
}

TAccessibleStates TControlAccessible::States() const
{
    TAccessibleStates states = 0;
    const TForm* form = GetParentForm(control_);
    if (AllTheWayUp(control_, [](const TControl& c) { return c.Enabled(); })) {
        states |= asEnabled;
    }
    if (control_.Visible()) {
        states |= asVisible;
    }
    if (form != nullptr && form->HandleAllocated()
        && AllTheWayUp(control_, [](const TControl& c) { return c.Visible(); })) {
        states |= asShowing;
    }
    if (role_ == TAccessibleRole::Entry || role_ == TAccessibleRole::PushButton) {
        states |= asFocusable;
    }
    if (form != nullptr && form->Active() && form->ActiveControl() == &control_) {
        states |= asFocused;
    }
    return states;
}

TAccessible* TControlAccessible::Parent() const
{
    return ParentAccessible(control_);
}

std::vector<TControl*> TControlAccessible::ShownChildren() const
{
    std::vector<TControl*> shown;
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
    return &shown[static_cast<std::size_t>(index)]->Accessible();
}

std::vector<TAccessible*> TControlAccessible::Related(TAccessibleRelation relation) const
{
    std::vector<TAccessible*> related;
    if (relation == TAccessibleRelation::LabelledBy) {
        for (TLabel* label : LabelsOf(control_)) {
            related.push_back(&label->Accessible());
        }
    } else if (const auto* label = dynamic_cast<const TLabel*>(&control_); label && label->FocusControl()) {
        related.push_back(&label->FocusControl()->Accessible());
    }
    return related;
}

TRect TControlAccessible::ScreenBounds() const
{
    TRect bounds{0, 0, control_.Width(), control_.Height()};
    const TControl* c = &control_;
    for (; c->Parent() != nullptr; c = c->Parent()) {
        bounds.X += c->Left();
        bounds.Y += c->Top();
    }
    if (const auto* form = dynamic_cast<const TForm*>(c)) {
        const TPoint origin = form->ClientOrigin();
        bounds.X += origin.X;
        bounds.Y += origin.Y;
    }
    return bounds;
}

bool TControlAccessible::GrabFocus()
{
    auto* control = dynamic_cast<TWinControl*>(&control_);
    if (control == nullptr || (States() & (asFocusable | asShowing | asEnabled)) != (asFocusable | asShowing | asEnabled)) {
        return false;
    }
    control->SetFocus();
    return true;
}

int AccessibleIndex(const TControl& control)
{
    int index = 0;
    if (const TWinControl* parent = control.Parent()) {
        for (int i = 0; i < parent->ControlCount() && parent->Controls(i) != &control; ++i) {
            index += parent->Controls(i)->Visible() ? 1 : 0;
        }
        return index;
    }
    for (int i = 0; i < Screen->FormCount() && Screen->Forms(i) != &control; ++i) {
        index += Screen->Forms(i)->Visible() ? 1 : 0;
    }
    return index;
}

void AnnounceVisibility(TControl& control, bool visible, int index)
{
    if (!AccessibilityListening()) {
        return;
    }
    if (TAccessible* own = control.AccessibleIfMade()) {
        NotifyStateChange(*own, asVisible, visible);
        NotifyStateChange(*own, asShowing, (own->States() & asShowing) != 0);
    }
    if (TAccessible* parent = ParentAccessible(control)) {
        TAccessibleEvent event{visible ? TAccessibleEventKind::ChildAdded : TAccessibleEventKind::ChildRemoved, parent};
        event.Offset = index;
        event.Child = &control.Accessible();
        NotifyAccessible(event);
    }
}

void AnnounceEnabled(TControl& control)
{
    if (TAccessible* own = control.AccessibleIfMade(); own != nullptr && AccessibilityListening()) {
        NotifyStateChange(*own, asEnabled, (own->States() & asEnabled) != 0);
    }
}

void AnnounceName(TControl& control)
{
    if (TAccessible* own = control.AccessibleIfMade(); own != nullptr && AccessibilityListening()) {
        NotifyAccessible(TAccessibleEventKind::NameChanged, *own);
    }
}
