// TWinControl: a control that holds other controls (its children) and can take
// the keyboard focus in tab order.
#pragma once

#include "vcl/Control.h"

#include <vector>

class TWinControl : public TControl {
public:
    explicit TWinControl(TComponent* owner);
    ~TWinControl() override;

    int ControlCount() const { return static_cast<int>(controls_.size()); }
    TControl* Controls(int index) const;

    // The place in the focus cycle among the siblings, from 0.
    int TabOrder() const { return tabOrder_; }
    void SetTabOrder(int tabOrder);

    // Whether other controls may be placed on this one: a form or a panel, not a
    // button or an edit field, whose widgets cannot hold any.
    virtual bool AcceptsControls() const { return false; }

    void ChangeScale(int multiplier, int divisor) override;

    // The children's side of TControl::SetParent: a control joins or leaves
    // this one's children (and its widget this one's widget).
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // Puts the children's widgets into this widget in focus order: controls that
    // take no focus first, then the others by TabOrder; the toolkit's focus
    // cycle follows the order of a group's widgets.
    void ArrangeChildPeers();
    // Where the children's Left and Top count from, in the window's coordinates.
    virtual int ChildOriginLeft() const;
    virtual int ChildOriginTop() const;

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    void UpdatePeerBounds() override;
    void FontChanged() override;
    void ScaleChildren(int multiplier, int divisor);
    // The toolkit places children in window coordinates: they move with this control.
    void UpdateChildPeerBounds();

private:
    void CreateHandle() override;

    std::vector<TControl*> controls_;
    int tabOrder_ = 0;
};
