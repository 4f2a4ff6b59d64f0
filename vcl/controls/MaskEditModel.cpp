// The masked edit field's rules: reading the edit mask into fixed and editable
// positions, then typing, deleting, pasting and selecting over them.
#include "vcl/controls/MaskEditModel.h"

#include "vcl/support/SysUtils.h"
#include "winapi/Cp932Text.h"
#include "winapi/Windows.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

// Only these three marks and the ';' that ends the mask proper mean something here. A byte listed
// in UnsupportedMarks throws, and any other byte becomes a literal.
constexpr char EditableMark = 'a';
constexpr char TimeSeparatorMark = ':';
constexpr char EscapeMark = '\\';
constexpr char FieldSeparator = ';';
// Mask characters of the notation that this field does not implement.
constexpr std::string_view UnsupportedMarks = "AlLcC09#/!<>_";

// Uses code page 932's lead-byte ranges, whatever the system's own code page is.
bool IsLeadByte(char byte)
{
    return IsDBCSLeadByteEx(CP_SHIFTJIS, static_cast<BYTE>(byte)) != 0;
}

// Decides both what a cell may hold and when a typed byte is taken as a jump past a separator
// instead.
bool IsCellChar(char byte)
{
    return IsCharAlphaNumericA(byte) != 0;
}

// The six C white-space bytes; a paste passes over them without a beep.
bool IsWhiteSpace(char byte)
{
    return std::string_view(" \t\r\n\v\f").find(byte) != std::string_view::npos;
}

// The message always names the whole mask, so the faulty resource can be found.
[[noreturn]] void MaskError(std::string_view editMask, const std::string& why)
{
    throw Exception(why + " (edit mask \"" + std::string(editMask) + "\")");
}

// text and literal grow together, one entry per byte position. Without a ';' field the defaults
// stand for ";1;_".
struct TParsedMask {
    std::string text;               // literals in place, a space at each editable position
    std::vector<bool> literal;
    bool savesLiterals = true;
    char blankMark = '_';

    void AddEditable()
    {
        text.push_back(' ');
        literal.push_back(false);
    }
    void AddLiteral(char byte)
    {
        text.push_back(byte);
        literal.push_back(true);
    }
};

// Appends the position(s) of the mask character at index; returns the index after it.
std::size_t ParseMark(std::string_view editMask, std::size_t index, char timeSeparator, TParsedMask& parsed)
{
    const char mark = editMask[index];
    if (mark == EditableMark) {
        parsed.AddEditable();
        return index + 1;
    }
    if (mark == TimeSeparatorMark) {
        parsed.AddLiteral(timeSeparator);
        return index + 1;
    }
    // The check looks at the mark itself, before any escape is handled. So "\A" gives a literal
    // 'A', while a bare "A" throws.
    if (UnsupportedMarks.find(mark) != std::string_view::npos) {
        MaskError(editMask, "unsupported edit mask character \"" + std::string(1, mark)
                                + "\" at position " + std::to_string(index + 1));
    }
    // The byte after a backslash is a literal whatever it is. "\a" gives a literal 'a', and "\;" a
    // literal ';' that does not end the mask.
    if (mark == EscapeMark && ++index == editMask.size()) {
        MaskError(editMask, "unfinished \"\\\" at the end");
    }
    // A lead byte in the last place would leave half a character, so it throws here.
    if (IsLeadByte(editMask[index]) && index + 1 == editMask.size()) {
        MaskError(editMask, "double-byte character cut off at the end");
    }
    // A double-byte literal takes two positions, both marked literal, which keeps positions
    // counted in bytes.
    const std::size_t length = winapi::Cp932CharLength(editMask, index);
    for (std::size_t k = 0; k < length; ++k) {
        parsed.AddLiteral(editMask[index + k]);
    }
    return index + length;
}

// Reads the positions of the mask proper; returns where it ends (at the first
// unescaped ';', or at the end of the mask).
std::size_t ParsePositions(std::string_view editMask, char timeSeparator, TParsedMask& parsed)
{
    // An escaped ';' is consumed inside ParseMark, so only an unescaped one stops the loop. For
    // "aa:aa;1;_" this returns 5.
    std::size_t index = 0;
    while (index < editMask.size() && editMask[index] != FieldSeparator) {
        index = ParseMark(editMask, index, timeSeparator, parsed);
    }
    return index;
}

// Reads the fields after the mask proper: ";1" or ";0", then the blank mark.
void ParseFields(std::string_view editMask, std::string_view fields, TParsedMask& parsed)
{
    // An empty tail means the mask has no ';', and the defaults stay.
    if (fields.empty()) {
        return;
    }
    fields.remove_prefix(1);
    // Searched after the leading ';' is dropped. For ";1;_" the fields are "1;_", so saveField is
    // "1" and blank is "_". For ";0" there is no blank field and the blank mark stays '_'.
    const std::size_t blankField = fields.find(FieldSeparator);
    const std::string_view saveField = fields.substr(0, blankField);
    if (saveField != "0" && saveField != "1") {
        MaskError(editMask, "the field after the first \";\" is not 0 or 1");
    }
    parsed.savesLiterals = saveField == "1";
    if (blankField == std::string_view::npos) {
        return;
    }
    const std::string_view blank = fields.substr(blankField + 1);
    // ";1;" (empty) and ";1;ab" both throw here.
    if (blank.size() != 1 || IsLeadByte(blank[0])) {
        MaskError(editMask, "the blank mark is not one single-byte character");
    }
    parsed.blankMark = blank[0];
}

TParsedMask ParseMask(std::string_view editMask, char timeSeparator)
{
    // ':' makes exactly one one-byte position, so a double-byte separator cannot fit in it.
    if (IsLeadByte(timeSeparator)) {
        throw Exception("the time separator must be a single-byte character");
    }
    TParsedMask parsed;
    const std::size_t end = ParsePositions(editMask, timeSeparator, parsed);
    // "" and ";1" have no positions and throw.
    if (parsed.text.empty()) {
        MaskError(editMask, "no positions");
    }
    ParseFields(editMask, editMask.substr(end), parsed);
    return parsed;
}

} // namespace

TMaskEditModel::TMaskEditModel(std::string_view editMask, char timeSeparator)
{
    TParsedMask parsed = ParseMask(editMask, timeSeparator);
    text_ = std::move(parsed.text);
    literal_ = std::move(parsed.literal);
    savesLiterals_ = parsed.savesLiterals;
    blankMark_ = parsed.blankMark;
}

// Only empty editable positions change; a space the mask has as a literal stays a space. For text
// "1 :  " with '_' this gives "1_:__".
std::string TMaskEditModel::DisplayText() const
{
    std::string shown = text_;
    for (int p = 0; p < Length(); ++p) {
        if (IsEditable(p) && text_[p] == ' ') {
            shown[p] = blankMark_;
        }
    }
    return shown;
}

// Byte i of text goes to position i. Bytes that fall on literal positions fail Accepts, so the
// mask's literals stay. For mask "aa:aa", "12:34" and "12x34" both give "12:34". A longer text is
// cut off at the mask's length; a shorter one leaves the rest empty.
void TMaskEditModel::SetText(std::string_view text)
{
    Empty(0, Length());
    for (std::size_t i = 0; i < text.size() && i < text_.size();) {
        const std::size_t length = winapi::Cp932CharLength(text, i);
        if (length == 1 && Accepts(static_cast<int>(i), text[i])) {
            text_[i] = text[i];
        }
        i += length;
    }
    PlaceCaret(0);
}

bool TMaskEditModel::IsLiteral(int position) const
{
    return position >= 0 && position < Length() && literal_[position];
}

bool TMaskEditModel::IsEditable(int position) const
{
    return position >= 0 && position < Length() && !literal_[position];
}

bool TMaskEditModel::IsSeparator(char byte) const
{
    for (int p = 0; p < Length(); ++p) {
        if (literal_[p] && text_[p] == byte) {
            return true;
        }
    }
    return false;
}

bool TMaskEditModel::Accepts(int position, char byte) const
{
    return IsEditable(position) && IsCellChar(byte);
}

// A negative start is treated as 0.
int TMaskEditModel::NextEditable(int position) const
{
    for (int p = std::max(position, 0); p < Length(); ++p) {
        if (IsEditable(p)) {
            return p;
        }
    }
    return -1;
}

// A position past the end is treated as Length().
int TMaskEditModel::PreviousEditable(int position) const
{
    for (int p = std::min(position, Length()) - 1; p >= 0; --p) {
        if (IsEditable(p)) {
            return p;
        }
    }
    return -1;
}

int TMaskEditModel::SelStart() const
{
    return std::min(anchor_, caret_);
}

// With anchor equal to caret, a caret on an editable position gives 1. A caret on a literal, or at
// Length(), gives 0.
int TMaskEditModel::SelLength() const
{
    if (HasWiderSelection()) {
        return std::abs(caret_ - anchor_);
    }
    return IsEditable(caret_) ? 1 : 0;
}

std::string TMaskEditModel::SelText() const
{
    return text_.substr(SelStart(), SelLength());
}

// The anchor is the start and the caret the end. Select(3, 10) on a 5-position text gives anchor
// 3, caret 5.
void TMaskEditModel::Select(int start, int length)
{
    const int first = std::clamp(start, 0, Length());
    anchor_ = first;
    caret_ = first + std::clamp(length, 0, Length() - first);
}

void TMaskEditModel::SelectAll()
{
    Select(0, Length());
}

void TMaskEditModel::PlaceCaret(int position)
{
    MoveCaret(position, false);
}

void TMaskEditModel::MoveCaret(int position, bool extend)
{
    caret_ = std::clamp(position, 0, Length());
    if (!extend) {
        anchor_ = caret_;
    }
}

void TMaskEditModel::MoveTo(int position, bool extend)
{
    MoveCaret(position, extend);
}

void TMaskEditModel::MoveLeft(bool extend)
{
    // Without extend, a wider selection collapses onto its start, as in any edit field.
    if (!extend && HasWiderSelection()) {
        PlaceCaret(SelStart());
    } else {
        MoveCaret(caret_ - 1, extend);
    }
}

void TMaskEditModel::MoveRight(bool extend)
{
    if (!extend && HasWiderSelection()) {
        PlaceCaret(SelStart() + SelLength());
    } else {
        MoveCaret(caret_ + 1, extend);
    }
}

void TMaskEditModel::MoveHome(bool extend)
{
    MoveCaret(0, extend);
}

void TMaskEditModel::MoveEnd(bool extend)
{
    MoveCaret(Length(), extend);
}

// Literal positions are left alone. IsEditable also guards against a range that runs past the end.
void TMaskEditModel::Empty(int start, int length)
{
    for (int p = start; p < start + length; ++p) {
        if (IsEditable(p)) {
            text_[p] = ' ';
        }
    }
}

// The one-position selection at the caret is not emptied here; typing simply overwrites it.
void TMaskEditModel::ClearSelection()
{
    if (HasWiderSelection()) {
        const int start = SelStart();
        Empty(start, SelLength());
        PlaceCaret(start);
    }
}

// When no editable position follows, the caret goes to Length(). SelLength is then 0, and further
// typing is refused.
void TMaskEditModel::WriteAt(int position, char byte)
{
    text_[position] = byte;
    const int next = NextEditable(position + 1);
    PlaceCaret(next < 0 ? Length() : next);
}

// Scans from the selection's start for a literal equal to the byte. With mask "aa:aa" and the
// caret at 1, typing ':' moves the caret to 3, and position 1 keeps whatever it held. The
// selection is not emptied.
bool TMaskEditModel::JumpPastLiteral(char literal)
{
    for (int p = SelStart(); p < Length(); ++p) {
        if (literal_[p] && text_[p] == literal) {
            const int next = NextEditable(p + 1);
            if (next < 0) {
                return false;
            }
            PlaceCaret(next);
            return true;
        }
    }
    return false;
}

bool TMaskEditModel::TypeChar(std::string_view character)
{
    if (character.size() != 1) {
        return false;       // empty input, or a double-byte character no position takes
    }
    const char byte = character[0];
    if (!IsCellChar(byte)) {
        // The separator moves on to the next cell, leaving the rest of this one empty.
        return JumpPastLiteral(byte);
    }
    // The target is found before anything is emptied, so a refusal leaves the selection and text
    // untouched. Emptying does not change which positions are editable, so the target stays valid.
    const int target = NextEditable(SelStart());
    if (target < 0) {
        return false;
    }
    ClearSelection();
    WriteAt(target, byte);
    return true;
}

void TMaskEditModel::BeginPaste()
{
    ClearSelection();
}

// Uses caret_ rather than SelStart. BeginPaste has collapsed any wider selection, and each WriteAt
// advances the caret. A byte that is neither a cell character, white space nor some literal of the
// mask is refused, as are empty and double-byte input.
TMaskEditModel::PasteStep TMaskEditModel::PasteChar(std::string_view character)
{
    const char byte = character.empty() ? '\0' : character.front();
    if (character.size() == 1 && IsCellChar(byte)) {
        const int target = NextEditable(caret_);
        if (target < 0) {
            return PasteStep::LeftOver;
        }
        WriteAt(target, byte);
        return PasteStep::Typed;
    }
    const bool passedOver = character.size() == 1 && (IsWhiteSpace(byte) || IsSeparator(byte));
    return passedOver ? PasteStep::Skipped : PasteStep::Refused;
}

// A literal at the caret stays as it is, and the caret does not move.
void TMaskEditModel::DeleteForward()
{
    if (HasWiderSelection()) {
        ClearSelection();
    } else {
        Empty(caret_, 1);
    }
}

// Steps back over literals. With "aa:aa" and the caret at 3, position 1 is emptied and the caret
// goes to 1.
void TMaskEditModel::DeleteBackward()
{
    if (HasWiderSelection()) {
        ClearSelection();
        return;
    }
    const int previous = PreviousEditable(caret_);
    if (previous >= 0) {
        Empty(previous, 1);
        PlaceCaret(previous);
    }
}

// With no wider selection, this cuts the one position at the caret. Literals inside the selection
// are returned but stay in place.
std::string TMaskEditModel::Cut()
{
    const int start = SelStart();
    const int length = SelLength();
    std::string cut = SelText();
    Empty(start, length);
    PlaceCaret(start);
    return cut;
}

// std::exchange yields the old flag, so first is true only on the very first call, whatever its
// cause. A Mouse focus never selects all, but it still uses up that first time.
void TMaskEditModel::FocusGained(FocusCause cause)
{
    const bool first = !std::exchange(hadFocus_, true);
    if (cause == FocusCause::Keyboard || (cause == FocusCause::WindowActivated && first)) {
        SelectAll();
    }
}
