// TPanel: a container control with a bevelled edge and a centred caption.
#pragma once

#include "vcl/controls/WinControl.h"
#include "vcl/streaming/ClassRegistry.h"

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

// Form resources create the class by its name: registered by every file that
// includes this header (once for the whole program), see ClassRegistry.h.
inline const TRegisteredClass RegisteredPanel{"TPanel", &Construct<TPanel>};
