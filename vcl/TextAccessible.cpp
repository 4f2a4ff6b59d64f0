// The text fields' accessible objects: offsets in characters over the fields'
// own positions, edits through the fields' entry points, and the announcements.
#include "vcl/TextAccessible.h"

#include "vcl/DisplayText.h"
#include "vcl/Edit.h"
#include "vcl/MaskEdit.h"
#include "vcl/SysUtils.h"
#include "vcl/Toolkit.h"
#include "vcl/Utf8.h"

#include <algorithm>

namespace {

// Takes count characters from the character index first, by turning both character indexes into
// byte offsets; in "aéb", first 1 and count 1 give the two bytes of "é".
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
    std::size_t head = 0;
    // Counts the characters the two texts share at the start; for "abcd" becoming "abxd", head
    // stops at 2.
    while (head < std::min(beforeLength, afterLength) && Characters(before, head, 1) == Characters(after, head, 1)) {
        ++head;
    }
    std::size_t tail = 0;
    // The bound of min minus head keeps the common end from overlapping the common start. In
    // "abcd" to "abxd", tail stops at 1, so "c" is removed and "x" inserted at offset 2. In "aa"
    // to "aaa", tail may not grow at all, so one "a" is inserted at offset 2.
    while (tail < std::min(beforeLength, afterLength) - head
           && Characters(before, beforeLength - tail - 1, 1) == Characters(after, afterLength - tail - 1, 1)) {
        ++tail;
    }
    const auto announce = [&](TAccessibleEventKind kind, const std::string& text, std::size_t length) {
        // A length of zero sends nothing, so equal texts announce nothing and a pure insertion
        // sends no removal.
        if (length > 0) {
            TAccessibleEvent event{kind, &source};
            event.Offset = static_cast<int>(head);
            event.Text = Characters(text, head, length);
            NotifyAccessible(event);
        }
    };
    // The removal goes out before the insertion, and both use offset head.
    announce(TAccessibleEventKind::TextRemoved, before, beforeLength - head - tail);
    announce(TAccessibleEventKind::TextInserted, after, afterLength - head - tail);
}

TTextRange Ordered(TTextRange range)
{
    return {std::min(range.Start, range.End), std::max(range.Start, range.End)};
}

} // namespace

TMaskEditAccessible::TMaskEditAccessible(TMaskEdit& field)
    : TControlAccessible(field, TAccessibleRole::Entry), announced_(field.View())
{
}

TMaskEdit& TMaskEditAccessible::Field() const
{
    return static_cast<TMaskEdit&>(Control());
}

TAccessibleStates TMaskEditAccessible::States() const
{
    return TControlAccessible::States() | asEditable | asSingleLine | asSelectableText;
}

std::string TMaskEditAccessible::Text() const
{
    return Field().View().Utf8;
}

int TMaskEditAccessible::OffsetOf(const TMaskEditView& view, int position) const
{
    // Boundaries holds the byte offset of each position, with one more entry than there are
    // positions; at() throws for a position past the end. The bytes before the position are
    // counted as characters.
    const std::size_t bytes = view.Boundaries.at(static_cast<std::size_t>(position));
    return static_cast<int>(Utf8CharCount(std::string_view(view.Utf8).substr(0, bytes)));
}

int TMaskEditAccessible::PositionOf(int offset) const
{
    const TMaskEditView view = Field().View();
    const int length = static_cast<int>(view.Boundaries.size()) - 1;
    int position = 0;
    // Returns the first position whose offset reaches offset. An offset past the end gives the
    // last position, and a negative one gives 0.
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
    // The caret moves through the field's own mouse entry point, as a click would move it.
    Field().MouseDown(PositionOf(offset), false);
    return true;
}

namespace {

// The selection that a view shows, in positions: the caret's own position does not count.
TTextRange SelectedPositions(const TMaskEditView& view)
{
    // Without an extended selection the range is empty at the caret.
    if (!view.Extended) {
        return {view.Caret, view.Caret};
    }
    return {view.SelStart, view.SelStart + view.SelLength};
}

} // namespace

TTextRange TMaskEditAccessible::Selection() const
{
    const TMaskEditView view = Field().View();
    const TTextRange positions = SelectedPositions(view);
    return {OffsetOf(view, positions.Start), OffsetOf(view, positions.End)};
}

bool TMaskEditAccessible::SelectRange(TTextRange range)
{
    range = Ordered(range);
    const int start = PositionOf(range.Start);
    Field().Select(start, PositionOf(range.End) - start);
    // Returns whether the range was non-empty, so DeleteText, CopyText and CutText do nothing on
    // an empty range.
    return range.Start != range.End;
}

bool TMaskEditAccessible::SetSelection(TTextRange range)
{
    // Collapsing the selection also counts as success, unlike SelectRange's result.
    SelectRange(range);
    return true;
}

bool TMaskEditAccessible::Key(int key, bool control)
{
    return Field().KeyDown(static_cast<TKeyCode>(key), control ? ssCtrl : 0);
}

bool TMaskEditAccessible::SetTextContents(const std::string& utf8)
{
    // Selects every position. An empty text is then cleared with Delete, because typing nothing
    // would change nothing.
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
    Field().MouseDown(PositionOf(offset), false);
    return Key('V', true);
}

void TMaskEditAccessible::Changed()
{
    const TMaskEditView view = Field().View();
    AnnounceTextChange(*this, announced_.Utf8, view.Utf8);
    const int caret = OffsetOf(view, view.Caret);
    // CaretMoved is sent whenever the text changed, even if the caret's offset stayed the same.
    if (caret != OffsetOf(announced_, announced_.Caret) || view.Utf8 != announced_.Utf8) {
        TAccessibleEvent event{TAccessibleEventKind::CaretMoved, this};
        event.Offset = caret;
        NotifyAccessible(event);
    }
    const TTextRange before = SelectedPositions(announced_);
    const TTextRange after = SelectedPositions(view);
    const bool hadSelection = before.Start != before.End;
    // Moving a caret with no selection before and none after announces no selection change.
    if ((hadSelection || after.Start != after.End) && (before.Start != after.Start || before.End != after.End)) {
        NotifyAccessible(TAccessibleEventKind::SelectionChanged, *this);
    }
    // The stored view is the baseline for the next comparison.
    announced_ = view;
}

// The text at creation is the baseline of the first Changed.
TEditAccessible::TEditAccessible(TEdit& edit) : TControlAccessible(edit, TAccessibleRole::Entry), announced_(Text()) {}

TEdit& TEditAccessible::Edit() const
{
    return static_cast<TEdit&>(Control());
}

TAccessibleStates TEditAccessible::States() const
{
    const TAccessibleStates editing = Edit().ReadOnly() ? asReadOnly : asEditable;
    return TControlAccessible::States() | editing | asSingleLine | asSelectableText;
}

std::string TEditAccessible::Text() const
{
    try {
        // A text that cannot be converted is shown as empty, not thrown to the accessibility
        // service.
        return ToDisplayText(Edit().Text());
    } catch (const Exception&) {
        return {};
    }
}

bool TEditAccessible::Replace(const std::string& utf8)
{
    // Both a read-only field and a text with no code page 932 form end in the beep and false.
    if (!Edit().ReadOnly()) {
        try {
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
    // A negative offset is treated as 0, and the offset counts characters, not bytes.
    text.insert(Utf8ByteOffset(text, static_cast<std::size_t>(std::max(offset, 0))), utf8);
    return Replace(text);
}

bool TEditAccessible::DeleteText(TTextRange range)
{
    range = Ordered(range);
    std::string text = Text();
    const std::size_t begin = Utf8ByteOffset(text, static_cast<std::size_t>(std::max(range.Start, 0)));
    // The ordered, clamped range is removed as whole characters, and the rest is written back
    // through Replace.
    text.erase(begin, Utf8ByteOffset(text, static_cast<std::size_t>(std::max(range.End, 0))) - begin);
    return Replace(text);
}

bool TEditAccessible::CopyText(TTextRange range)
{
    range = Ordered(range);
    const std::size_t start = static_cast<std::size_t>(std::max(range.Start, 0));
    // After ordering, End is never below Start, so the count cannot wrap; an empty range copies
    // nothing and returns false.
    const std::string copied = Characters(Text(), start, static_cast<std::size_t>(std::max(range.End, 0)) - start);
    if (!copied.empty()) {
        Toolkit().CopyToClipboard(copied);
    }
    return !copied.empty();
}

bool TEditAccessible::CutText(TTextRange range)
{
    if (Edit().ReadOnly()) {
        Toolkit().Beep();
        return false;
    }
    // The delete runs only if something was copied, so an empty range leaves the text untouched.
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

void TEditAccessible::Changed()
{
    const std::string text = Text();
    // The change is announced against the last text seen, and then that text is replaced.
    AnnounceTextChange(*this, announced_, text);
    announced_ = text;
}
