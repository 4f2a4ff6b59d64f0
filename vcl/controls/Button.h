// TButton: a push button. A click, or Space or Enter while it has the focus,
// runs OnClick. On a dialog it may be the default button (Enter) and the
// cancel button (Escape) of its form.
#pragma once

#include "vcl/controls/WinControl.h"
#include "vcl/streaming/ClassRegistry.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    bool Default() const { return default_; }
    void SetDefault(bool isDefault) { default_ = isDefault; }
    bool Cancel() const { return cancel_; }
    void SetCancel(bool cancel) { cancel_ = cancel; }

    bool KeyDown(TKeyCode key, TShiftState shift) override;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::PushButton; }
    // Focusable; the default button too.
    TAccessibleStates AccessibleStates() const override;
    // Enter on its form is the default button's, Escape the cancel button's.
    bool AnswersDialogKey(TKeyCode key) const override;

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    TPeerPtr<TControlPeer> CreatePeer() override;

private:
    bool default_ = false;
    bool cancel_ = false;
};

// Form resources create the class by its name: registered by every file that
// includes this header (once for the whole program), see ClassRegistry.h.
inline const TRegisteredClass RegisteredButton{"TButton", &Construct<TButton>};
