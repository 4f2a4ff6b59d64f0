// TLabel: text on its parent, on one line or wrapped at its width; it takes no
// focus and no input.
#pragma once

#include "vcl/controls/Control.h"
#include "vcl/streaming/ClassRegistry.h"

#include <string>

class TWinControl;

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);
    ~TLabel() override;

    // With AutoSize the label is as large as its text once it is shown: as wide
    // and as high on one line, as high at its own width when wrapped.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);
    // The control that the label names, for assistive technology (its name and
    // relations); or null. The control hears that the label names it
    // (TWinControl::Labels), and the label lets go of it should it go first.
    // The form resource gives it by name, which Loaded() looks up among the
    // owner's components, as it may be read after the label.
    TWinControl* FocusControl() const { return focusControl_; }
    void SetFocusControl(TWinControl* control);
    void SetFocusControlName(std::string name) { focusControlName_ = std::move(name); }
    void Loaded() override;

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Label; }
    // The label is related to its FocusControl as labelling it.
    std::vector<TControl*> AccessibleRelated(TAccessibleRelation relation) const override;

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    TPeerPtr<TControlPeer> CreatePeer() override;
    void ComponentRemoved(const TComponent* component) override;
    void UpdatePeer() override;
    void UpdatePeerCaption() override;
    void UpdatePeerFont() override;
    void UpdatePeerColor() override {}   // transparent: the parent shows through

private:
    void FitToText();

    bool autoSize_ = true;
    bool wordWrap_ = false;
    TWinControl* focusControl_ = nullptr;
    std::string focusControlName_;
};

// Form resources create the class by its name: registered by every file that
// includes this header (once for the whole program), see ClassRegistry.h.
inline const TRegisteredClass RegisteredLabel{"TLabel", &Construct<TLabel>};
