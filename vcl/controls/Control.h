// TControl: a component with a place on its parent, a size, a font and a colour,
// shown by a toolkit peer (vcl/toolkit/ControlPeers.h) that gets the properties pushed to it.
#pragma once

// The peer is made only when the form's window is; until then, and always as
// the reference, the properties live in the control.

#include "vcl/accessibility/Accessible.h"
#include "vcl/toolkit/Colors.h"
#include "vcl/controls/Component.h"
#include "vcl/toolkit/ControlPeers.h"
#include "vcl/controls/Font.h"
#include "vcl/toolkit/Keys.h"
#include "vcl/streaming/PropertyTable.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class TControl;
class TWinControl;

// The X protocol's range for positions and sizes: a control beyond it could not be shown.
constexpr int MinPosition = -32768;
constexpr int MaxExtent = 32767;
// Both throw Exception for a value outside that range (or a negative size).
void CheckPosition(int position);
void CheckExtent(int extent);

class TControl : public TComponent {
public:
    explicit TControl(TComponent* owner);
    ~TControl() override;

    TWinControl* Parent() const { return parent_; }
    void SetParent(TWinControl* parent);

    int Left() const { return left_; }
    int Top() const { return top_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    void SetLeft(int left);
    void SetTop(int top);
    void SetWidth(int width);
    void SetHeight(int height);
    virtual void SetBounds(int left, int top, int width, int height);

    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

    TFont& Font() { return font_; }
    const TFont& Font() const { return font_; }
    // A control with ParentFont shows its parent's font and follows its changes.
    bool ParentFont() const { return parentFont_; }
    void SetParentFont(bool parentFont);

    TColor Color() const { return color_; }
    void SetColor(TColor color);

    const std::string& Caption() const { return caption_; }
    void SetCaption(std::string caption);

    // Scales position, size and a font of its own by multiplier / divisor, as the
    // form does once when the screen's resolution is not the designed one.
    virtual void ChangeScale(int multiplier, int divisor);

    void Loaded() override;

    TNotifyEvent OnClick;
    // What a click on the control does: runs OnClick, which may destroy the control.
    virtual void Click();
    // A key pressed while the control has the focus. True where the control used
    // it; the toolkit does what it does with the key otherwise (Tab moves on).
    virtual bool KeyDown(TKeyCode key, TShiftState shift);
    // Characters typed (UTF-8) with a key that KeyDown did not use. True where
    // the control took them.
    virtual bool KeyPress(const std::string& utf8);

    static const TPropertyTable Properties;
    virtual const TPropertyTable& PublishedProperties() const { return Properties; }

    bool HandleAllocated() const { return peer_ != nullptr; }
    // Makes the peer if it does not exist yet, the parent's first.
    void HandleNeeded();

    // The font as the toolkit draws it.
    TPeerFont PeerFont() const;

    // What assistive technology is told of the control, given by the control to
    // its object in the accessibility model (vcl/accessibility): its role, its
    // name in UTF-8 (the caption; empty where it cannot show), its states from
    // its properties, and the controls related to it.
    virtual TAccessibleRole AccessibleRole() const { return TAccessibleRole::Panel; }
    virtual std::string AccessibleName() const;
    virtual TAccessibleStates AccessibleStates() const;
    virtual std::vector<TControl*> AccessibleRelated(TAccessibleRelation relation) const;
    // That object, once the model has made it (vcl/accessibility/AccessibilityModel.h):
    // kept here, so that it goes with the control.
    TAccessible* AccessibleObject() const { return accessible_.get(); }
    void SetAccessibleObject(std::unique_ptr<TAccessible> object) { accessible_ = std::move(object); }

protected:
    // Makes this control's peer; the base class pushes the common properties afterwards.
    virtual TPeerPtr<TControlPeer> CreatePeer() = 0;
    // Pushes every property to the peer. Classes with more to show add theirs.
    virtual void UpdatePeer();
    virtual void UpdatePeerBounds();
    virtual void UpdatePeerVisible();
    virtual void UpdatePeerFont();
    virtual void UpdatePeerColor();
    virtual void UpdatePeerCaption();
    void UpdatePeerEnabled();

    TControlPeer* Peer() const { return peer_.get(); }
    // The parent's peer, which a child's joins.
    TControlPeer& ParentPeer() const;

    // Runs an event of this control that came from the toolkit, such as a click
    // handler, which may destroy the control: the caller touches nothing of it
    // afterwards, and keeps its own copy of a handler that it runs.
    void Dispatch(const std::function<void()>& event);

    // Scales a font of the control's own (not one taken over from the parent).
    void ScaleFont(int multiplier, int divisor);

    // Takes over the parent's font while ParentFont is on.
    void SyncParentFont();
    // Runs after every change of the font: shows it, and tells the children.
    virtual void FontChanged();

private:
    friend class TWinControl;

    virtual void CreateHandle();
    // Frees the peer (a container's children's first); the control stays as it is.
    virtual void DestroyHandle();

    TWinControl* parent_ = nullptr;
    int left_ = 0;
    int top_ = 0;
    int width_ = 0;
    int height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    TFont font_;
    bool parentFont_ = true;
    bool syncingFont_ = false;
    TColor color_ = clBtnFace;
    std::string caption_;
    TPeerPtr<TControlPeer> peer_;
    std::unique_ptr<TAccessible> accessible_;
};
