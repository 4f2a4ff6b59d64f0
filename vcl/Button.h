// TButton: a push button. A click, or Space or Enter while it has the focus,
// runs OnClick; it is never a window's default or cancel button.
#pragma once

#include "vcl/WinControl.h"

class TButton : public TWinControl {
public:
    explicit TButton(TComponent* owner);

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer() override;
};
