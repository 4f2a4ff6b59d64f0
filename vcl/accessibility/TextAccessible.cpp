// The text fields' accessible objects: offsets in characters over the fields'
// own positions, edits through the fields' entry points, and the announcements.
#include "vcl/accessibility/TextAccessible.h"

#include "vcl/toolkit/DisplayText.h"
#include "vcl/controls/Edit.h"
#include "vcl/controls/MaskEdit.h"
#include "vcl/support/SysUtils.h"
#include "vcl/toolkit/Toolkit.h"
#include "vcl/support/Utf8.h"

#include <algorithm>
#include <vector>

namespace {

// Takes count characters from character first by turning both character offsets into byte offsets
// and cutting the bytes between them.
std::string Characters(const std::string& utf8, std::size_t first, std::size_t count)
{
    const std::size_t begin = Utf8ByteOffset(utf8, first);
    return utf8.substr(begin, Utf8ByteOffset(utf8, first + count) - begin);
}

// What turned before into after: the characters between the common beginning
// and the common end went, and others came in their place.
void AnnounceTextChange(TAccessible& source, const std::string& before, const std::string& after)
{
    const std::size_t beforeLength = Utf8CharCount(before);
    const std::size_t afterLength = Utf8CharCount(after);
    // head is the common beginning in characters. Example: before "cat", after "cart": head is 2
    // ("ca"), tail then 1 ("t"), so nothing is removed and "r" is inserted at 2.
    std::size_t head = 0;
    while (head < std::min(beforeLength, afterLength) && Characters(before, head, 1) == Characters(after, head, 1)) {
        ++head;
    }
    std::size_t tail = 0;
    // The cap keeps the common end from overlapping the common beginning: for "aa" to "aaa", head
    // is 2 and tail 0, giving one "a" inserted at 2 instead of a negative length.
    while (tail < std::min(beforeLength, afterLength) - head
           && Characters(before, beforeLength - tail - 1, 1) == Characters(after, afterLength - tail - 1, 1)) {
        ++tail;
    }
    const auto announce = [&](TAccessibleEventKind kind, const std::string& text, std::size_t length) {
        // An empty side sends nothing, so a pure insertion yields only TextInserted; both events
        // carry head as their Offset.
        if (length > 0) {
            TAccessibleEvent event{kind, &source};
            event.Offset = static_cast<int>(head);
            event.Text = Characters(text, head, length);
            NotifyAccessible(event);
        }
    };
    // Removal is told first, so a replacement reads as a deletion and then an insertion at the
    // same offset.
    announce(TAccessibleEventKind::TextRemoved, before, beforeLength - head - tail);
    announce(TAccessibleEventKind::TextInserted, after, afterLength - head - tail);
}

TTextRange Ordered(TTextRange range)
{
    return {std::min(range.Start, range.End), std::max(range.Start, range.End)};
}

bool Empty(TTextRange range)
{
    return range.Start == range.End;
}

// The text's change, then the caret's (which a new text moves, as far as a
// reader knows, even where its offset stays), then the selection's.
void AnnounceChange(TAccessible& source, const TAnnouncedText& before, const TAnnouncedText& after)
{
    AnnounceTextChange(source, before.Utf8, after.Utf8);
    if (after.Caret != before.Caret || after.Utf8 != before.Utf8) {
        TAccessibleEvent event{TAccessibleEventKind::CaretMoved, &source};
        event.Offset = after.Caret;
        NotifyAccessible(event);
    }
    const bool moved = before.Selection.Start != after.Selection.Start || before.Selection.End != after.Selection.End;
    // A selection change is told only when either side is a non-empty range; a caret moving from
    // one empty range to another is already told by CaretMoved.
    if (moved && !(Empty(before.Selection) && Empty(after.Selection))) {
        NotifyAccessible(TAccessibleEventKind::SelectionChanged, source);
    }
}

} // namespace

// From the first character's left to the last one's right, as the field lays
// its text out now.
TRect TTextFieldAccessible::TextBounds(TTextRange range) const
{
    // A reversed range is ordered first, so (5, 2) measures characters 2 to 4; an empty range, or
    // one starting below 0 or ending past the text, gives the all-zero rectangle.
    const std::string utf8 = Text();
    range = Ordered(range);
    if (Empty(range) || range.Start < 0 || range.End > static_cast<int>(Utf8CharCount(utf8))) {
        return {};
    }
    const auto byteOffset = [&](int offset) { return Utf8ByteOffset(utf8, static_cast<std::size_t>(offset)); };
    // The field lays out the two byte boundaries; their X positions, added to the field's screen
    // origin, give the left and the right, and an empty result gives the all-zero rectangle.
    const std::optional<TTextLayout> layout = LayOut({byteOffset(range.Start), byteOffset(range.End)});
    if (!layout) {
        return {};
    }
    const TRect field = ScreenBounds();
    return {field.X + layout->X[0], field.Y + layout->Top, layout->X[1] - layout->X[0], layout->Height};
}

// The character whose cell, between its boundaries and within the line, holds
// point: in the field only, where a character scrolled out of sight is not drawn.
int TTextFieldAccessible::OffsetAtPoint(TPoint point) const
{
    const TRect field = ScreenBounds();
    // The point is made relative to the field and rejected outside its rectangle before any layout
    // is asked for.
    const TPoint inField{point.X - field.X, point.Y - field.Y};
    if (inField.X < 0 || inField.Y < 0 || inField.X >= field.W || inField.Y >= field.H) {
        return -1;
    }
    const std::string utf8 = Text();
    std::vector<std::size_t> boundaries;
    // One boundary per character plus one at the end: a text of n characters gives n + 1
    // boundaries and n cells.
    for (std::size_t i = 0; i <= Utf8CharCount(utf8); ++i) {
        boundaries.push_back(Utf8ByteOffset(utf8, i));
    }
    const std::optional<TTextLayout> layout = LayOut(boundaries);
    if (!layout || inField.Y < layout->Top || inField.Y >= layout->Top + layout->Height) {
        return -1;
    }
    // Cell i runs from boundary i up to, but not including, boundary i + 1: with X = {0, 7, 14}, x
    // 7 is character 1 and x 14 is past the end, so -1.
    for (std::size_t i = 0; i + 1 < layout->X.size(); ++i) {
        if (layout->X[i] <= inField.X && inField.X < layout->X[i + 1]) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

void TTextFieldAccessible::Changed()
{
    // Compares the field as it is now with what was told last, then keeps it, so the next call
    // tells only what changed since this one.
    const TAnnouncedText shown = Shown();
    AnnounceChange(*this, announced_, shown);
    announced_ = shown;
}

TMaskEditAccessible::TMaskEditAccessible(TAccessibleTree& tree, TMaskEdit& field) : TTextFieldAccessible(tree, field)
{
    Remember();
}

std::optional<TTextLayout> TMaskEditAccessible::LayOut(const std::vector<std::size_t>& byteOffsets) const
{
    return Field().LayOut(byteOffsets);
}

TMaskEdit& TMaskEditAccessible::Field() const
{
    return static_cast<TMaskEdit&>(Control());
}

std::string TMaskEditAccessible::Text() const
{
    return Field().View().Utf8;
}

namespace {

int OffsetOf(const TMaskEditView& view, int position)
{
    // Positions index the view's Boundaries, byte offsets into Utf8; at throws std::out_of_range
    // for a position past them. The characters before that byte offset give the character offset.
    const std::size_t bytes = view.Boundaries.at(static_cast<std::size_t>(position));
    return static_cast<int>(Utf8CharCount(std::string_view(view.Utf8).substr(0, bytes)));
}

// The selection that a view shows, in offsets: the caret's own position does not count.
TTextRange SelectedOffsets(const TMaskEditView& view)
{
    // Without an extended selection the field shows only the caret, given as an empty range at it.
    if (!view.Extended) {
        const int caret = OffsetOf(view, view.Caret);
        return {caret, caret};
    }
    // SelStart and SelLength are positions, so both ends go through OffsetOf rather than being
    // used as offsets.
    return {OffsetOf(view, view.SelStart), OffsetOf(view, view.SelStart + view.SelLength)};
}

} // namespace

TAnnouncedText TMaskEditAccessible::Shown() const
{
    const TMaskEditView view = Field().View();
    return {view.Utf8, OffsetOf(view, view.Caret), SelectedOffsets(view)};
}

int TMaskEditAccessible::PositionOf(int offset) const
{
    const TMaskEditView view = Field().View();
    // Boundaries has one entry more than there are positions, hence the -1.
    const int length = static_cast<int>(view.Boundaries.size()) - 1;
    int position = 0;
    // Finds the first position whose offset reaches offset, capped at the last one: an offset
    // between two positions goes to the later, one past the end goes to the end.
    while (position < length && OffsetOf(view, position) < offset) {
        ++position;
    }
    return position;
}

int TMaskEditAccessible::CaretOffset() const
{
    const TMaskEditView view = Field().View();
    return OffsetOf(view, view.Caret);
}

bool TMaskEditAccessible::SetCaretOffset(int offset)
{
    // The caret moves through the field's own mouse entry point, so the field's rules for where a
    // caret may stand apply.
    Field().MouseDown(PositionOf(offset), false);
    return true;
}

TTextRange TMaskEditAccessible::Selection() const
{
    return SelectedOffsets(Field().View());
}

bool TMaskEditAccessible::SelectRange(TTextRange range)
{
    // Returns whether the range is non-empty, so Delete, Copy and Cut send no key for an empty
    // range; the field is given the empty selection all the same.
    range = Ordered(range);
    const int start = PositionOf(range.Start);
    Field().Select(start, PositionOf(range.End) - start);
    return range.Start != range.End;
}

bool TMaskEditAccessible::SetSelection(TTextRange range)
{
    // SelectRange's answer is ignored: collapsing the selection to a caret is still a success.
    SelectRange(range);
    return true;
}

bool TMaskEditAccessible::Key(int key, bool control)
{
    // The key goes through the field's KeyDown, so a key the field refuses is refused here as from
    // the keyboard; Ctrl is the only modifier passed.
    return Field().KeyDown(static_cast<TKeyCode>(key), control ? ssCtrl : 0);
}

bool TMaskEditAccessible::SetTextContents(const std::string& utf8)
{
    // Selects every position so that typing replaces the whole text; an empty string deletes the
    // selection with the Delete key instead.
    Field().Select(0, static_cast<int>(Field().View().Boundaries.size()) - 1);
    return utf8.empty() ? Key(VK_DELETE, false) : Field().TypeText(utf8);
}

bool TMaskEditAccessible::InsertText(int offset, const std::string& utf8)
{
    Field().MouseDown(PositionOf(offset), false);
    return Field().TypeText(utf8);
}

bool TMaskEditAccessible::DeleteText(TTextRange range)
{
    return SelectRange(range) && Key(VK_DELETE, false);
}

bool TMaskEditAccessible::CopyText(TTextRange range)
{
    return SelectRange(range) && Key('C', true);
}

bool TMaskEditAccessible::CutText(TTextRange range)
{
    return SelectRange(range) && Key('X', true);
}

bool TMaskEditAccessible::PasteText(int offset)
{
    // The caret is placed first, then Ctrl+V is sent, so the field takes the clipboard as it would
    // from the keyboard.
    Field().MouseDown(PositionOf(offset), false);
    return Key('V', true);
}

TEditAccessible::TEditAccessible(TAccessibleTree& tree, TEdit& edit) : TTextFieldAccessible(tree, edit)
{
    Remember();
}

std::optional<TTextLayout> TEditAccessible::LayOut(const std::vector<std::size_t>& byteOffsets) const
{
    return Edit().LayOut(byteOffsets);
}

TEdit& TEditAccessible::Edit() const
{
    return static_cast<TEdit&>(Control());
}

std::string TEditAccessible::Text() const
{
    try {
        // A text that fails the conversion is given as empty rather than letting the exception
        // reach the caller.
        return ToDisplayText(Edit().Text());
    } catch (const Exception&) {
        return {};
    }
}

TAnnouncedText TEditAccessible::Shown() const
{
    // Built from this object's own getters, which read the edit directly, unlike the masked field,
    // which maps its view's positions to offsets.
    return {Text(), CaretOffset(), Selection()};
}

int TEditAccessible::CaretOffset() const
{
    return Edit().CaretPosition();
}

bool TEditAccessible::SetCaretOffset(int offset)
{
    Edit().Select(offset, 0);
    return true;
}

TTextRange TEditAccessible::Selection() const
{
    return {Edit().SelStart(), Edit().SelStart() + Edit().SelLength()};
}

bool TEditAccessible::SetSelection(TTextRange range)
{
    Edit().Select(range.Start, range.End - range.Start);
    return true;
}

bool TEditAccessible::Replace(const std::string& utf8)
{
    if (!Edit().ReadOnly()) {
        try {
            // The whole text is set at once; SetTextContents, InsertText, DeleteText and CutText
            // all rebuild the text and end here, and a read-only field or a failed conversion
            // beeps and returns false.
            Edit().SetText(FromDisplayText(utf8));
            return true;
        } catch (const Exception&) {
            // A character with no code page 932 form: refused, as typing it is.
        }
    }
    Toolkit().Beep();
    return false;
}

bool TEditAccessible::SetTextContents(const std::string& utf8)
{
    return Replace(utf8);
}

bool TEditAccessible::InsertText(int offset, const std::string& utf8)
{
    std::string text = Text();
    // A negative offset counts as 0; inserting "x" at 1 into "ab" sets "axb" as the whole new
    // text.
    text.insert(Utf8ByteOffset(text, static_cast<std::size_t>(std::max(offset, 0))), utf8);
    return Replace(text);
}

bool TEditAccessible::DeleteText(TTextRange range)
{
    range = Ordered(range);
    std::string text = Text();
    // Both ends count from 0 at least and a reversed range is ordered, so (3, 1) on "abcd" erases
    // "bc" and sets "ad".
    const std::size_t begin = Utf8ByteOffset(text, static_cast<std::size_t>(std::max(range.Start, 0)));
    text.erase(begin, Utf8ByteOffset(text, static_cast<std::size_t>(std::max(range.End, 0))) - begin);
    return Replace(text);
}

bool TEditAccessible::CopyText(TTextRange range)
{
    range = Ordered(range);
    const std::size_t start = static_cast<std::size_t>(std::max(range.Start, 0));
    // An empty copy, as from an empty range, leaves the clipboard as it was and returns false.
    const std::string copied = Characters(Text(), start, static_cast<std::size_t>(std::max(range.End, 0)) - start);
    if (!copied.empty()) {
        Toolkit().CopyToClipboard(TClipboardKind::Clipboard, copied);
    }
    return !copied.empty();
}

bool TEditAccessible::CutText(TTextRange range)
{
    // Read-only is checked first, since the copy alone would succeed on a read-only field.
    if (Edit().ReadOnly()) {
        Toolkit().Beep();
        return false;
    }
    // The copy comes first; an empty range copies nothing and stops before the delete.
    return CopyText(range) && DeleteText(range);
}

bool TEditAccessible::PasteText(int)
{
    // A read-only field refuses it, as Ctrl+V does; a field that is not
    // read-only takes the clipboard through its own widget, not through here.
    if (Edit().ReadOnly()) {
        Toolkit().Beep();
    }
    return false;
}
