// TImage: a picture on its parent. The one picture it shows is the system's
// stop sign, as the error box needs it; it takes no focus and no input.
#pragma once

#include "vcl/controls/Control.h"

class TImage : public TControl {
public:
    explicit TImage(TComponent* owner);

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Icon; }

protected:
    TPeerPtr<TControlPeer> CreatePeer() override;
    void UpdatePeerCaption() override {}   // a picture has no caption
};
