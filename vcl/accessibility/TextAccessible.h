// The accessible objects of the two text fields: TMaskEdit's, whose every edit
// goes through the mask's editing model as the user's keys do, and TEdit's,
// which a read-only field refuses with the beep. Both announce what changed.
#pragma once

#include "vcl/accessibility/ControlAccessible.h"
#include "vcl/toolkit/ControlPeers.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class TEdit;
class TMaskEdit;

// What a text field's object announced last: its text, caret and selection.
struct TAnnouncedText {
    std::string Utf8;
    int Caret = 0;
    TTextRange Selection;
};

// What both fields share: where their characters are drawn, and the
// announcement of what changed since the last one.
class TTextFieldAccessible : public TControlAccessible {
public:
    bool HasText() const override { return true; }
    TRect TextBounds(TTextRange range) const override;
    int OffsetAtPoint(TPoint point) const override;

    // The field's side: its text, caret or selection changed; announces the difference.
    void Changed();

protected:
    using TControlAccessible::TControlAccessible;
    // Takes what the field shows as announced: at the start, where nobody has heard anything yet.
    void Remember() { announced_ = Shown(); }
    virtual TAnnouncedText Shown() const = 0;
    // Where the field draws these boundaries of its text: the field's word, none while it has no window.
    virtual std::optional<TTextLayout> LayOut(const std::vector<std::size_t>& byteOffsets) const = 0;

private:
    TAnnouncedText announced_;
};

class TMaskEditAccessible final : public TTextFieldAccessible {
public:
    TMaskEditAccessible(TAccessibleTree& tree, TMaskEdit& field);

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

private:
    TMaskEdit& Field() const;
    TAnnouncedText Shown() const override;
    std::optional<TTextLayout> LayOut(const std::vector<std::size_t>& byteOffsets) const override;
    int PositionOf(int offset) const;
    bool SelectRange(TTextRange range);
    bool Key(int key, bool control);
};

class TEditAccessible final : public TTextFieldAccessible {
public:
    TEditAccessible(TAccessibleTree& tree, TEdit& edit);

    std::string Text() const override;
    // Moving the caret and selecting are no edits: a read-only field allows them.
    int CaretOffset() const override;
    bool SetCaretOffset(int offset) override;
    TTextRange Selection() const override;
    bool SetSelection(TTextRange range) override;
    bool SetTextContents(const std::string& utf8) override;
    bool InsertText(int offset, const std::string& utf8) override;
    bool DeleteText(TTextRange range) override;
    bool CopyText(TTextRange range) override;
    bool CutText(TTextRange range) override;
    bool PasteText(int offset) override;

private:
    TEdit& Edit() const;
    TAnnouncedText Shown() const override;
    std::optional<TTextLayout> LayOut(const std::vector<std::size_t>& byteOffsets) const override;
    // Shows utf8 as the new text, or beeps where the field refuses it.
    bool Replace(const std::string& utf8);
};
