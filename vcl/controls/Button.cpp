// TButton: its keys, its properties and its peer.
#include "vcl/controls/Button.h"

#include "vcl/streaming/PropertyValues.h"
#include "vcl/toolkit/Toolkit.h"

namespace {

// These are the names a form resource may set on a button: Caption and OnClick use TControl's
// members, Default and Cancel the button's own setters.
const TPropertyInfo buttonProperties[] = {
    {"Caption", SetWith<&TControl::SetCaption, StringValue>},
    {"OnClick", SetEventWith<&TControl::OnClick>},
    {"Default", SetWith<&TButton::SetDefault, BooleanValue>},
    {"Cancel", SetWith<&TButton::SetCancel, BooleanValue>},
};

} // namespace

// Chained to TWinControl's table, so names missing here are looked up there.
const TPropertyTable TButton::Properties{&TWinControl::Properties, buttonProperties};

TButton::TButton(TComponent* owner) : TWinControl(owner)
{
    // A new button starts at 0,0 with a size of 75 by 25 until its resource sets its bounds.
    SetBounds(0, 0, 75, 25);
}

bool TButton::KeyDown(TKeyCode key, TShiftState shift)
{
    // Space counts only without modifiers, while Enter clicks whatever the shift state.
    const bool space = key == VK_SPACE && shift == 0;
    if (key != VK_RETURN && !space) {
        return false;
    }
    Click();   // the button may be gone afterwards: touch nothing
    return true;
}

bool TButton::AnswersDialogKey(TKeyCode key) const
{
    // Enter answers only for the default button and Escape only for the cancel button; any other
    // key is never answered.
    return key == VK_RETURN ? default_ : key == VK_ESCAPE && cancel_;
}

TAccessibleStates TButton::AccessibleStates() const
{
    // asDefault is added only while Default is set.
    return TWinControl::AccessibleStates() | asFocusable | (default_ ? TAccessibleStates{asDefault} : 0u);
}

TPeerPtr<TControlPeer> TButton::CreatePeer()
{
    return Toolkit().CreateButtonPeer(*this, ParentPeer());
}
