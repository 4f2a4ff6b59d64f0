// TMaskEdit: a one-line field whose edit mask fixes its length, its separators
// and what each position takes; MaskEditModel's editing rules given a widget.
#pragma once

// A TWinControl of its own, not a TEdit: nothing of TEdit's field would be used.

#include "vcl/MaskEditModel.h"
#include "vcl/WinControl.h"

#include <optional>
#include <string>

class TMaskEdit : public TWinControl {
public:
    explicit TMaskEdit(TComponent* owner);

    // In the class library's mask notation; ':' shows the locale's time separator.
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(std::string editMask);
    // Kept as the resource gives it: with a mask, the mask alone fixes the length.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);

    // Code page 932, always the mask's length: a space at each empty position,
    // and the separators too where the mask keeps them (";1").
    std::string Text() const;
    void SetText(std::string text);

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    std::unique_ptr<TControlPeer> CreatePeer() override;
    void UpdatePeerFont() override;
    void UpdatePeerCaption() override {}   // the field shows its text, not a caption

private:
    friend class TMaskEditWidget;

    std::string editMask_;
    int maxLength_ = 0;
    std::string text_;                     // the text while there is no mask
    std::optional<MaskEditModel> model_;
};

// The time separator of the user's locale (LC_TIME): TimeSeparatorOf its time format.
char LocaleTimeSeparator();
