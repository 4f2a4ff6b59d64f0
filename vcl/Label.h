// TLabel: a line of text on its parent; it takes no focus and no input.
#pragma once

#include "vcl/Control.h"

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    // With AutoSize the label is as wide and as high as its text once it is shown.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer() override;
    void UpdatePeerCaption() override;
    void UpdatePeerFont() override;
    void UpdatePeerColor() override {}   // transparent: the parent shows through

private:
    void FitToText();

    bool autoSize_ = true;
};
