// TWinControl: its children, their peers' order in its own peer, and the
// passing on of its font and scale to them.
#include "vcl/controls/WinControl.h"

#include "vcl/streaming/PropertyValues.h"
#include "vcl/support/SysUtils.h"

#include <algorithm>

namespace {

// Controls that are not windows rank -1, below every TabOrder (at least 0), so they come first: a
// label ranks -1, an edit with TabOrder 0 ranks 0.
int FocusRank(const TControl* control)
{
    const auto* windowed = dynamic_cast<const TWinControl*>(control);
    return windowed != nullptr ? windowed->TabOrder() : -1;
}

// TabOrder is the one property added at this level; the rest come from TControl's table.
const TPropertyInfo winControlProperties[] = {
    {"TabOrder", SetWith<&TWinControl::SetTabOrder, IntegerValue>},
};

} // namespace

const TPropertyTable TWinControl::Properties{&TControl::Properties, winControlProperties};

TWinControl::TWinControl(TComponent* owner) : TControl(owner)
{
}

TWinControl::~TWinControl()
{
    // The children may outlive this control (their owner frees them), but not
    // their peers, which have nowhere to show without this one's.
    for (TControl* control : controls_) {
        // The child's parent pointer is cleared so that it does not point at this destroyed
        // control.
        control->parent_ = nullptr;
        control->DestroyHandle();
    }
    controls_.clear();
}

TControl* TWinControl::Controls(int index) const
{
    // A bad index throws instead of reading past the list.
    if (index < 0 || index >= ControlCount()) {
        throw Exception("Control index out of bounds (" + std::to_string(index) + ")");
    }
    return controls_[static_cast<std::size_t>(index)];
}

void TWinControl::SetFocus()
{
    // Without a peer there is nothing to focus, and nothing happens.
    if (HandleAllocated()) {
        Peer()->SetFocus();
    }
}

bool TWinControl::Focused() const
{
    // Walks up to the top control, normally the form, whose KeyboardFocus names the focused
    // control; a control with no form above it gets null and so is never focused.
    const TWinControl* window = this;
    while (window->Parent() != nullptr) {
        window = window->Parent();
    }
    return window->KeyboardFocus() == this;
}

void TWinControl::AddLabel(TControl* label)
{
    labels_.push_back(label);
}

void TWinControl::RemoveLabel(TControl* label)
{
    std::erase(labels_, label);
}

std::string TWinControl::AccessibleName() const
{
    // A caption wins; otherwise only the first label to come names the control.
    if (Caption().empty() && !labels_.empty()) {
        return labels_.front()->AccessibleName();   // the label's own name: its caption
    }
    return TControl::AccessibleName();
}

TAccessibleStates TWinControl::AccessibleStates() const
{
    return TControl::AccessibleStates() | (Focused() ? TAccessibleStates{asFocused} : 0u);
}

std::vector<TControl*> TWinControl::AccessibleRelated(TAccessibleRelation relation) const
{
    return relation == TAccessibleRelation::LabelledBy ? labels_ : std::vector<TControl*>{};
}

void TWinControl::SetTabOrder(int tabOrder)
{
    // A negative value is refused, since it would sort with or before the controls that take no
    // focus, which rank -1.
    if (tabOrder < 0) {
        throw Exception("TabOrder cannot be negative");
    }
    tabOrder_ = tabOrder;
    // Siblings' peers are reordered now only if the parent has a peer; otherwise the parent's
    // CreateHandle orders them later.
    if (Parent() != nullptr && Parent()->HandleAllocated()) {
        Parent()->ArrangeChildPeers();
    }
}

void TWinControl::ChangeScale(int multiplier, int divisor)
{
    TControl::ChangeScale(multiplier, divisor);
    // The control's own bounds are scaled first, then every child by the same ratio.
    ScaleChildren(multiplier, divisor);
}

void TWinControl::ScaleChildren(int multiplier, int divisor)
{
    for (TControl* control : controls_) {
        control->ChangeScale(multiplier, divisor);
    }
}

void TWinControl::FontChanged()
{
    TControl::FontChanged();
    for (TControl* control : controls_) {
        control->SyncParentFont();
    }
}

void TWinControl::CreateHandle()
{
    TControl::CreateHandle();
    for (TControl* control : controls_) {
        // A hidden control gets its peer when it is first shown (never, for the
        // memos that only hold data), which spares the toolkit their fonts and layout.
        if (control->Visible()) {
            control->CreateHandle();
        }
    }
    ArrangeChildPeers();
}

void TWinControl::DestroyHandle()
{
    // The children's peers go first, then this control's own, which holds them.
    for (TControl* control : controls_) {
        control->DestroyHandle();
    }
    TControl::DestroyHandle();
}

void TWinControl::InsertControl(TControl* control)
{
    controls_.push_back(control);
    // A visible child added to a control that has a peer gets its own peer at once; a hidden one
    // waits until it is shown.
    if (HandleAllocated() && control->Visible()) {
        control->HandleNeeded();
    }
}

void TWinControl::RemoveControl(TControl* control)
{
    // Every entry for the control is removed, and its peer goes with it.
    std::erase(controls_, control);
    control->DestroyHandle();
}

void TWinControl::ArrangeChildPeers()
{
    if (!HandleAllocated()) {
        return;
    }
    std::vector<TControl*> ordered = controls_;
    // stable_sort keeps the order of addition among equal ranks, e.g. [label, button with TabOrder
    // 1, edit with TabOrder 0] becomes [label, edit, button].
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const TControl* a, const TControl* b) { return FocusRank(a) < FocusRank(b); });
    std::vector<TControlPeer*> peers;
    for (TControl* control : ordered) {
        // Children without a peer (hidden ones) are left out.
        if (control->HandleAllocated()) {
            peers.push_back(control->Peer());
        }
    }
    // The toolkit is not called when no child has a peer.
    if (!peers.empty()) {
        Peer()->ArrangeChildren(peers);
    }
}
