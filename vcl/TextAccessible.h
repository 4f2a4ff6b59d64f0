// The accessible objects of the two text fields: TMaskEdit's, whose every edit
// goes through the mask's editing model as the user's keys do, and TEdit's,
// which a read-only field refuses with the beep. Both announce what changed.
#pragma once

#include "vcl/ControlAccessible.h"
#include "vcl/ControlPeers.h"

#include <string>

class TEdit;
class TMaskEdit;

class TMaskEditAccessible final : public TControlAccessible {
public:
    explicit TMaskEditAccessible(TMaskEdit& field);

    TAccessibleStates States() const override;
    bool HasText() const override { return true; }
    // What the field shows: the blank mark at each empty position.
    std::string Text() const override;
    int CaretOffset() const override;
    bool SetCaretOffset(int offset) override;
    TTextRange Selection() const override;
    bool SetSelection(TTextRange range) override;
    // Selects everything and types the text, as the keyboard would.
    bool SetTextContents(const std::string& utf8) override;
    bool InsertText(int offset, const std::string& utf8) override;
    bool DeleteText(TTextRange range) override;
    bool CopyText(TTextRange range) override;
    bool CutText(TTextRange range) override;
    bool PasteText(int offset) override;

    // The field's side: its view changed; announces the difference.
    void Changed();

private:
    TMaskEdit& Field() const;
    int OffsetOf(const TMaskEditView& view, int position) const;
    int PositionOf(int offset) const;
    bool SelectRange(TTextRange range);
    bool Key(int key, bool control);

    TMaskEditView announced_;
};

class TEditAccessible final : public TControlAccessible {
public:
    explicit TEditAccessible(TEdit& edit);

    TAccessibleStates States() const override;
    bool HasText() const override { return true; }
    std::string Text() const override;
    bool SetTextContents(const std::string& utf8) override;
    bool InsertText(int offset, const std::string& utf8) override;
    bool DeleteText(TTextRange range) override;
    bool CopyText(TTextRange range) override;
    bool CutText(TTextRange range) override;
    bool PasteText(int offset) override;

    // The field's side: its text changed; announces the difference.
    void Changed();

private:
    TEdit& Edit() const;
    // Shows utf8 as the new text, or beeps where the field refuses it.
    bool Replace(const std::string& utf8);

    std::string announced_;
};
