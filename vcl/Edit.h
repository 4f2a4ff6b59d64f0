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

    // From the toolkit: the user changed the text of a field that is not read-only.
    void TextEdited(const std::string& utf8);

protected:
    TPeerPtr<TControlPeer> CreatePeer() override;
    std::unique_ptr<TAccessible> CreateAccessible() override;
    void UpdatePeer() override;
    void UpdatePeerCaption() override {}   // an edit shows its text, not a caption

private:
    TEditPeer& EditPeer() const;
    void Announce();

    std::string text_;
    bool readOnly_ = false;
};
