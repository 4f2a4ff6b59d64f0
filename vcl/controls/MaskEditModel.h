// The editing rules of a masked edit field, with no toolkit: the text, the caret
// and the selection, and what each key, paste and focus change does to them.
// TMaskEdit turns the toolkit's events into these calls and shows the result.
//
// Positions count bytes from 0 here. Every text is code page 932. A position is
// either a fixed literal (a separator) or an editable one that holds one byte or
// is empty; the mask is never shifted, so the text always has the mask's length.
//
// Supported mask notation: "a" (a letter or digit, may stay empty), ":" (the time
// separator), "\x" (x as a literal) and any character without a meaning in the
// notation as a literal; then ";1" or ";0" (whether the saved text keeps the
// literals) and ";c" (the blank mark, "_" by default). The notation's other mask
// characters raise an Exception instead of being guessed at. Enter and Escape are
// TMaskEdit's business: nothing here reacts to them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TMaskEditModel {
public:
    // editMask in the class library's notation, e.g. "aa:aa;1;_". ':' stands for
    // timeSeparator. Throws Exception for a mask it does not support.
    TMaskEditModel(std::string_view editMask, char timeSeparator);

    // The field's text: a space at each empty position, literals in place.
    const std::string& Text() const { return text_; }
    // What the field shows: the blank mark at each empty position.
    std::string DisplayText() const;
    // Sets the text position by position; bytes a position does not accept leave it
    // empty (both positions of a double-byte character). The caret goes to the start.
    void SetText(std::string_view text);

    int Length() const { return static_cast<int>(text_.size()); }
    // Whether position holds a fixed literal; false for an editable position and
    // for anything outside the text.
    bool IsLiteral(int position) const;
    // The mask's ";1" / ";0": whether the text saved from the field keeps the literals.
    bool SavesLiterals() const { return savesLiterals_; }
    char BlankMark() const { return blankMark_; }

    // With no wider selection, the editable position at the caret counts as
    // selected (length 1): it is the one the next keystroke overwrites.
    int SelStart() const;       // first selected position, or the caret
    int SelLength() const;      // 0 when nothing is selected
    std::string SelText() const;
    // The moving end of the selection (where the caret is drawn).
    int CaretPosition() const { return caret_; }
    // Whether the selection is one the user made, wider than the caret's position.
    bool HasWiderSelection() const { return anchor_ != caret_; }

    // Caret and selection. extend keeps the anchor and moves the other end.
    // Positions outside 0..Length() are clamped.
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
    // A paste (PasteIntoModel, vcl/controls/MaskEditPaste.h), one character at
    // a time, so that a long text stops as soon as the field can take nothing
    // more. BeginPaste() empties the selection; each PasteChar() says what
    // became of its character.
    enum class PasteStep {
        Typed,     // written at the next editable position
        Skipped,   // white space or a literal: passed over without a beep
        Refused,   // a character no cell takes: passed over, with a beep
        LeftOver   // the field is full: this character and the rest stay out
    };
    void BeginPaste();
    PasteStep PasteChar(std::string_view character);
    // Delete and Backspace: empty the selection, or the position at / before the caret.
    void DeleteForward();
    void DeleteBackward();
    // Returns the selected text and empties the selected positions.
    std::string Cut();

    // How the focus came to the field. Keyboard: Tab or Shift+Tab from another
    // control of the window. Mouse: a click into the field. WindowActivated: the
    // window itself became active again (after another application, a grab or a
    // box of the program's own) and gave the focus back to the field it was in.
    enum class FocusCause { Keyboard, Mouse, WindowActivated };
    // The keyboard, and the first focus the field ever gets (start-up), select
    // the whole text; a click and a return to the window keep caret and selection,
    // so that typing goes on where it left off.
    void FocusGained(FocusCause cause);

private:
    bool IsEditable(int position) const;
    bool Accepts(int position, char byte) const;
    // Whether byte is the character of some literal position.
    bool IsSeparator(char byte) const;
    // The first editable position at or after position, or -1.
    int NextEditable(int position) const;
    // The last editable position before position, or -1.
    int PreviousEditable(int position) const;
    void Empty(int start, int length);
    // Empties a wider selection and collapses it onto its start.
    void ClearSelection();
    void PlaceCaret(int position);
    void MoveCaret(int position, bool extend);
    // Writes byte at position (editable) and moves on to the next editable position.
    void WriteAt(int position, char byte);
    bool JumpPastLiteral(char literal);

    std::string text_;
    std::vector<bool> literal_;
    char blankMark_ = '_';
    bool savesLiterals_ = true;
    int caret_ = 0;
    int anchor_ = 0;
    bool hadFocus_ = false;
};
