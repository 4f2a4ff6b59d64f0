// TControl: its properties, its place on the parent, the life of its peer and
// the guarded dispatch of toolkit events.
#include "vcl/controls/Control.h"

#include "vcl/accessibility/AccessibilityHub.h"
#include "vcl/controls/DispatchGuard.h"
#include "vcl/toolkit/DisplayText.h"
#include "vcl/support/MulDiv.h"
#include "vcl/streaming/PropertyValues.h"
#include "vcl/controls/WinControl.h"

namespace {

// Font.Name and the like: the control's own font, through TFont's setter.
template <auto Set, auto Read>
void SetFontWith(TComponent& target, const TDfmValue& value)
{
    (static_cast<TControl&>(target).Font().*Set)(Read(value));
}

const TPropertyInfo controlProperties[] = {
    {"Left", SetWith<&TControl::SetLeft, IntegerValue>},
    {"Top", SetWith<&TControl::SetTop, IntegerValue>},
    {"Width", SetWith<&TControl::SetWidth, IntegerValue>},
    {"Height", SetWith<&TControl::SetHeight, IntegerValue>},
    {"Visible", SetWith<&TControl::SetVisible, BooleanValue>},
    {"Enabled", SetWith<&TControl::SetEnabled, BooleanValue>},
    {"Color", SetWith<&TControl::SetColor, ColorValue>},
    {"ParentFont", SetWith<&TControl::SetParentFont, BooleanValue>},
    {"Font.Name", SetFontWith<&TFont::SetName, StringValue>},
    {"Font.Height", SetFontWith<&TFont::SetHeight, IntegerValue>},
    {"Font.Color", SetFontWith<&TFont::SetColor, ColorValue>},
    {"Font.Charset", SetFontWith<&TFont::SetCharset, CharsetValue>},
    {"Font.Style", SetFontWith<&TFont::SetStyle, FontStyleValue>},
};

} // namespace

void CheckPosition(int position)
{
    if (position < MinPosition || position > MaxExtent) {
        throw Exception("A position of " + std::to_string(position) + " pixels is outside the screen's range");
    }
}

void CheckExtent(int extent)
{
    if (extent < 0) {
        throw Exception("A control's width and height cannot be negative");
    }
    if (extent > MaxExtent) {
        throw Exception("A size of " + std::to_string(extent) + " pixels is larger than a window can be");
    }
}

const TPropertyTable TControl::Properties{nullptr, controlProperties};

TControl::TControl(TComponent* owner) : TComponent(owner)
{
    font_.OnChange = [this] { FontChanged(); };
}

TControl::~TControl()
{
    AccessibleChanged(*this, TAccessibleChange::Gone);
    SetParent(nullptr);
    DestroyHandle();
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == parent_) {
        return;
    }
    if (parent_ != nullptr) {
        parent_->RemoveControl(this);
    }
    parent_ = parent;
    if (parent_ != nullptr) {
        parent_->InsertControl(this);
        SyncParentFont();
    }
}

void TControl::SetLeft(int left)
{
    SetBounds(left, top_, width_, height_);
}

void TControl::SetTop(int top)
{
    SetBounds(left_, top, width_, height_);
}

void TControl::SetWidth(int width)
{
    SetBounds(left_, top_, width, height_);
}

void TControl::SetHeight(int height)
{
    SetBounds(left_, top_, width_, height);
}

void TControl::SetBounds(int left, int top, int width, int height)
{
    CheckPosition(left);
    CheckPosition(top);
    CheckExtent(width);
    CheckExtent(height);
    // A control inside a window moves only at the class library's hands, so its
    // peer already stands where it stood; a window the user may have moved is
    // placed again.
    const bool unchanged = left == left_ && top == top_ && width == width_ && height == height_;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (peer_ && !(unchanged && parent_ != nullptr)) {
        UpdatePeerBounds();
    }
}

void TControl::SetVisible(bool visible)
{
    const bool changed = visible != visible_;
    visible_ = visible;
    if (peer_) {
        UpdatePeerVisible();
    } else if (visible_ && parent_ != nullptr && parent_->HandleAllocated()) {
        HandleNeeded();   // shown for the first time
    }
    if (changed && peer_) {   // what has no window yet was never seen
        AccessibleChanged(*this, visible_ ? TAccessibleChange::Shown : TAccessibleChange::Hidden);
    }
}

void TControl::SetEnabled(bool enabled)
{
    enabled_ = enabled;
    if (peer_) {
        UpdatePeerEnabled();
    }
    AccessibleChanged(*this, TAccessibleChange::Enabled);
}

void TControl::SetParentFont(bool parentFont)
{
    parentFont_ = parentFont;
    SyncParentFont();
}

void TControl::SetColor(TColor color)
{
    color_ = color;
    if (peer_) {
        UpdatePeerColor();
    }
}

void TControl::SetCaption(std::string caption)
{
    caption_ = std::move(caption);
    if (peer_) {
        UpdatePeerCaption();
    }
    AccessibleChanged(*this, TAccessibleChange::Renamed);
}

void TControl::ChangeScale(int multiplier, int divisor)
{
    SetBounds(MulDiv(left_, multiplier, divisor), MulDiv(top_, multiplier, divisor),
              MulDiv(width_, multiplier, divisor), MulDiv(height_, multiplier, divisor));
    ScaleFont(multiplier, divisor);
}

void TControl::ScaleFont(int multiplier, int divisor)
{
    if (!parentFont_) {
        font_.SetHeight(MulDiv(font_.Height(), multiplier, divisor));
    }
}

void TControl::Loaded()
{
    SyncParentFont();
}

void TControl::HandleNeeded()
{
    if (parent_ != nullptr) {
        parent_->HandleNeeded();   // which makes the visible children's peers too
    }
    if (peer_) {
        return;
    }
    CreateHandle();
    if (parent_ != nullptr) {
        parent_->ArrangeChildPeers();
    }
}

void TControl::CreateHandle()
{
    peer_ = CreatePeer();
    UpdatePeer();
}

void TControl::DestroyHandle()
{
    peer_.reset();
}

TControlPeer& TControl::ParentPeer() const
{
    // HandleNeeded makes the parent's peer before the child's.
    return *parent_->Peer();
}

void TControl::UpdatePeer()
{
    UpdatePeerBounds();
    UpdatePeerFont();
    UpdatePeerColor();
    UpdatePeerCaption();
    UpdatePeerEnabled();
    UpdatePeerVisible();
}

void TControl::UpdatePeerBounds()
{
    peer_->SetBounds({left_, top_, width_, height_});
}

void TControl::UpdatePeerVisible()
{
    peer_->SetVisible(visible_);
}

void TControl::UpdatePeerEnabled()
{
    peer_->SetEnabled(enabled_);
}

void TControl::UpdatePeerFont()
{
    peer_->SetFont(PeerFont());
}

void TControl::UpdatePeerColor()
{
    peer_->SetColor(ColorToRGB(color_));
}

void TControl::UpdatePeerCaption()
{
    peer_->SetText(ToDisplayText(caption_));
}

void TControl::Click()
{
    if (OnClick) {
        const TNotifyEvent handler = OnClick;   // survives the control, should the handler free it
        Dispatch([&] { handler(this); });
    }
}

bool TControl::KeyDown(TKeyCode, TShiftState)
{
    return false;
}

bool TControl::KeyPress(const std::string&)
{
    return false;
}

void TControl::Dispatch(const std::function<void()>& event)
{
    // The nearest guard: a failure of the handler ends here, before it could
    // unwind through the toolkit's own code that called us.
    Guarded(event);
}

std::string TControl::AccessibleName() const
{
    try {
        return ToDisplayText(caption_);
    } catch (const Exception&) {
        return {};   // a caption that cannot show is no name either
    }
}

TAccessibleStates TControl::AccessibleStates() const
{
    bool enabled = true;
    bool visible = true;
    const TControl* top = this;
    for (const TControl* c = this; c != nullptr; c = c->Parent()) {
        enabled = enabled && c->Enabled();
        visible = visible && c->Visible();
        top = c;
    }
    TAccessibleStates states = enabled ? TAccessibleStates{asEnabled} : 0u;
    if (visible_) {
        states |= asVisible;
    }
    // Only a window has a peer with no parent: a control is on the screen once
    // its window is made and it and every parent are visible.
    if (visible && top->HandleAllocated()) {
        states |= asShowing;
    }
    return states;
}

std::vector<TControl*> TControl::AccessibleRelated(TAccessibleRelation) const
{
    return {};
}

TPeerFont TControl::PeerFont() const
{
    return {ToDisplayText(font_.Name()), font_.PixelHeight(), ColorToRGB(font_.Color()), font_.Style()};
}

void TControl::SyncParentFont()
{
    if (!parentFont_ || parent_ == nullptr) {
        return;
    }
    syncingFont_ = true;
    font_.Assign(parent_->Font());
    syncingFont_ = false;
}

void TControl::FontChanged()
{
    if (!syncingFont_) {
        parentFont_ = false;   // a font set on the control itself is its own from now on
    }
    if (peer_) {
        UpdatePeerFont();
    }
}
