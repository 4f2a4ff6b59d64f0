// TLabel: its properties, and its size fitted to its text in the toolkit's metrics.
#include "vcl/controls/Label.h"

#include "vcl/toolkit/DisplayText.h"
#include "vcl/streaming/PropertyValues.h"
#include "vcl/support/SysUtils.h"
#include "vcl/toolkit/Toolkit.h"
#include "vcl/controls/WinControl.h"

namespace {

// The names a form resource may set on a label; FocusControl arrives only as a name, resolved
// later in Loaded().
const TPropertyInfo labelProperties[] = {
    {"Caption", SetWith<&TControl::SetCaption, StringValue>},
    {"AutoSize", SetWith<&TLabel::SetAutoSize, BooleanValue>},
    {"WordWrap", SetWith<&TLabel::SetWordWrap, BooleanValue>},
    {"FocusControl", SetWith<&TLabel::SetFocusControlName, IdentifierValue>},
};

} // namespace

// Chained to TControl::Properties, so a label also takes the properties every control takes.
const TPropertyTable TLabel::Properties{&TControl::Properties, labelProperties};

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 65, 17);
}

TLabel::~TLabel()
{
    // Lets go of the named control, so that its list of labels and its free notification no longer
    // point here.
    SetFocusControl(nullptr);
}

void TLabel::SetFocusControl(TWinControl* control)
{
    // Same control again: nothing to do, and no needless remove and re-add.
    if (control == focusControl_) {
        return;
    }
    // The old control is unhooked before the new one is stored, so it keeps no pointer to this
    // label.
    if (focusControl_ != nullptr) {
        focusControl_->RemoveFreeNotification(this);
        focusControl_->RemoveLabel(this);
    }
    focusControl_ = control;
    if (focusControl_ != nullptr) {
        focusControl_->FreeNotification(this);
        focusControl_->AddLabel(this);
    }
}

void TLabel::ComponentRemoved(const TComponent* component)
{
    if (component == focusControl_) {
        focusControl_ = nullptr;   // gone, and its list of labels with it
    }
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    // Without a peer the fitting waits for CreatePeer, which fits first.
    if (HandleAllocated()) {
        FitToText();
    }
}

void TLabel::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    if (HandleAllocated()) {
        static_cast<TLabelPeer*>(Peer())->SetWordWrap(wordWrap_);
        FitToText();
    }
}

void TLabel::Loaded()
{
    TControl::Loaded();
    // No name in the resource: a FocusControl set in code stays.
    if (focusControlName_.empty()) {
        return;
    }
    // Looked up among the owner's components; a missing name, or one of a component that is no
    // TWinControl, throws and fails the load.
    TComponent* named = Owner() != nullptr ? Owner()->FindComponent(focusControlName_) : nullptr;
    auto* control = dynamic_cast<TWinControl*>(named);
    if (control == nullptr) {
        throw Exception("FocusControl names no control of the form: " + focusControlName_);
    }
    SetFocusControl(control);
}

std::vector<TControl*> TLabel::AccessibleRelated(TAccessibleRelation relation) const
{
    if (relation == TAccessibleRelation::LabelFor && focusControl_ != nullptr) {
        return {focusControl_};
    }
    return {};
}

TPeerPtr<TControlPeer> TLabel::CreatePeer()
{
    FitToText();   // first, so that the new peer is told the fitted size alone
    return Toolkit().CreateLabelPeer(*this, ParentPeer());
}

void TLabel::UpdatePeer()
{
    // A peer made after SetWordWrap learns the setting here.
    static_cast<TLabelPeer*>(Peer())->SetWordWrap(wordWrap_);
    TControl::UpdatePeer();
}

void TLabel::UpdatePeerCaption()
{
    TControl::UpdatePeerCaption();
    FitToText();
}

void TLabel::UpdatePeerFont()
{
    TControl::UpdatePeerFont();
    FitToText();
}

void TLabel::FitToText()
{
    // With AutoSize off, or an empty caption, the bounds stay as they are, such as the 65 by 17 of
    // a new label.
    if (!autoSize_ || Caption().empty()) {
        return;
    }
    // Measured as drawn, so the size needs the toolkit's font metrics.
    const TSize size = Toolkit().TextExtent(PeerFont(), ToDisplayText(Caption()), wordWrap_ ? Width() : 0);
    // Wrapped, the width stays and only the height follows the text measured at that width; on one
    // line, both come from the measured extent.
    SetBounds(Left(), Top(), wordWrap_ ? Width() : size.W, size.H);
}
