// The editing rules of a masked edit field, with no toolkit: the text, the caret
// and the selection, and what each key, paste and focus change does to them.
// TMaskEdit's widget only translates events into these calls and draws the result.
//
// Positions count bytes from 0 here. Every text is code page 932. A position is
// either a fixed literal (a separator) or an editable one that holds one byte or
// is empty; the mask is never shifted, so the text always has the mask's length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class MaskEditModel {
public:
    // editMask in the class library's notation, e.g. "aa:aa;1;_". ':' stands for
    // timeSeparator. Throws Exception for a mask it does not support.
    MaskEditModel(std::string_view editMask, char timeSeparator);

    // The field's text: a space at each empty position, literals in place.
    const std::string& Text() const { return text_; }
    // What the field shows: the blank mark at each empty position.
    std::string DisplayText() const;
    // Sets the text position by position; bytes a position does not accept leave it empty.
    void SetText(std::string_view text);

    int Length() const { return static_cast<int>(text_.size()); }
    int SelStart() const;       // first selected position, or the caret
    int SelLength() const;      // 0 when nothing is selected
    std::string SelText() const;

    // Caret and selection. extend keeps the anchor and moves the other end.
    void Select(int start, int length);
    void SelectAll();
    void MoveTo(int position, bool extend);   // also for mouse clicks and drags
    void MoveLeft(bool extend);
    void MoveRight(bool extend);
    void MoveHome(bool extend);
    void MoveEnd(bool extend);

    // Typing one character (one code page 932 character, one or two bytes).
    // Returns false when it is refused: nothing changed and the caller beeps.
    bool TypeChar(std::string_view character);
    // Types the accepted characters of text in order from the caret, skipping the
    // rest. Returns false when some character was skipped (one beep at most).
    bool Paste(std::string_view text);
    // Delete and Backspace: empty the selection, or the position at / before the caret.
    void DeleteForward();
    void DeleteBackward();
    // Returns the selected text and empties the selected positions.
    std::string Cut();

    // Focus gained other than by a mouse click selects the whole text.
    void FocusGained(bool byMouse);

private:
    // (the implementation's state: the text, each position's kind, caret and anchor)
    std::string text_;
};
