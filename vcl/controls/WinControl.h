// TWinControl: a control that holds other controls (its children) and can take
// the keyboard focus in tab order.
#pragma once

#include "vcl/controls/Control.h"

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
    // Asks the toolkit for the keyboard focus; the form hears where it went
    // (TForm::SetFocusedControl).
    void SetFocus();
    // Whether the control has the keyboard focus: its window is the one the
    // user works in, and the focus is on it there.
    bool Focused() const;

    // The labels that name this control, in the order they came: each label's
    // side of its FocusControl (TLabel), which tells this control so.
    const std::vector<TControl*>& Labels() const { return labels_; }
    void AddLabel(TControl* label);
    void RemoveLabel(TControl* label);

    // Without a caption, the control is named by its first label; the labels are
    // related to it as labelling it; it is focused where Focused() says so.
    std::string AccessibleName() const override;
    TAccessibleStates AccessibleStates() const override;
    std::vector<TControl*> AccessibleRelated(TAccessibleRelation relation) const override;

    // Whether other controls may be placed on this one: a form or a panel, not a
    // button or an edit field, whose peers cannot hold any.
    virtual bool AcceptsControls() const { return false; }
    // Whether a key that reached the form unused (Enter, Escape) is this
    // control's to answer with a click, as the default or the cancel button's is.
    virtual bool AnswersDialogKey(TKeyCode) const { return false; }

    void ChangeScale(int multiplier, int divisor) override;

    // The children's side of TControl::SetParent: a control joins or leaves
    // this one's children; a control that leaves loses its peer with its place.
    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    // Hands the children's peers to this one's in focus order: controls that
    // take no focus first, then the others by TabOrder.
    void ArrangeChildPeers();

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    // A window's answer (TForm): the control of it that has the keyboard focus
    // now, or null; a control that is no window has none.
    virtual const TWinControl* KeyboardFocus() const { return nullptr; }
    void FontChanged() override;
    void ScaleChildren(int multiplier, int divisor);

private:
    void CreateHandle() override;
    void DestroyHandle() override;

    std::vector<TControl*> controls_;
    std::vector<TControl*> labels_;
    int tabOrder_ = 0;
};
