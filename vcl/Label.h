// TLabel: text on its parent, on one line or wrapped at its width; it takes no
// focus and no input.
#pragma once

#include "vcl/Control.h"

class TLabel : public TControl {
public:
    explicit TLabel(TComponent* owner);

    // With AutoSize the label is as large as its text once it is shown: as wide
    // and as high on one line, as high at its own width when wrapped.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    bool WordWrap() const { return wordWrap_; }
    void SetWordWrap(bool wordWrap);

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    TPeerPtr<TControlPeer> CreatePeer() override;
    void UpdatePeer() override;
    void UpdatePeerCaption() override;
    void UpdatePeerFont() override;
    void UpdatePeerColor() override {}   // transparent: the parent shows through

private:
    void FitToText();

    bool autoSize_ = true;
    bool wordWrap_ = false;
};
