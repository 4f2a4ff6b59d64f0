// TPanel: a container control with a bevelled edge and a centred caption.
#pragma once

#include "vcl/controls/WinControl.h"

enum TBevelCut { bvNone, bvLowered, bvRaised, bvSpace };

class TPanel : public TWinControl {
public:
    explicit TPanel(TComponent* owner);

    TBevelCut BevelOuter() const { return bevelOuter_; }
    void SetBevelOuter(TBevelCut bevel);

    bool AcceptsControls() const override { return true; }

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    TPeerPtr<TControlPeer> CreatePeer() override;
    void UpdatePeer() override;

private:
    TBevelCut bevelOuter_ = bvRaised;
};
