// TEdit: a one-line text field. Read-only, it still takes the focus and lets
// its text be selected and copied; typing, pasting, cutting and deleting beep.
#pragma once

#include "vcl/WinControl.h"

#include <string>

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    // Code page 932.
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void Clear() { SetText({}); }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer() override;
    void UpdatePeer() override;
    void UpdatePeerFont() override;
    void UpdatePeerCaption() override {}   // an edit shows its text, not a caption

private:
    friend class TEditWidget;
    void TextEdited();

    std::string text_;
    bool readOnly_ = false;
};
