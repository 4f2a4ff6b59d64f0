// The text and editable text interfaces of the ATK objects: offsets in
// characters, the field's own text, and its edits through the model, which
// keeps the field's rules (a refused character beeps and changes nothing).
#include "vcl/atk/Interfaces.h"

#include "vcl/atk/ObjectData.h"
#include "vcl/atk/Safely.h"

#include <algorithm>
#include <string>

namespace {

// The model behind an ATK object, but only where it carries text; otherwise null, and every caller
// below treats null as an empty text rather than as a failure.
TAccessible* TextModel(gpointer object)
{
    TAccessible* model = ModelOf(object);
    return model != nullptr && model->HasText() ? model : nullptr;
}

// The characters from start to end (-1: to the end), copied for the caller.
gchar* Substring(const std::string& utf8, gint start, gint end)
{
    // Offsets count characters, not bytes: for "héllo" (6 bytes) the length is 5, and start 1 with
    // end 3 gives "él".
    const glong length = g_utf8_strlen(utf8.c_str(), static_cast<gssize>(utf8.size()));
    const glong first = std::clamp<glong>(start, 0, length);
    // An end before start is raised to start, so the result is empty rather than reversed; a start
    // of 7 on that text clamps to 5 and also gives "".
    const glong last = end < 0 ? length : std::clamp<glong>(end, first, length);
    return g_utf8_substring(utf8.c_str(), first, last);
}

gchar* GetText(AtkText* text, gint start, gint end)
{
    return Safely<gchar*>(nullptr, [&]() -> gchar* {
        const TAccessible* model = TextModel(text);
        // A missing text model gives an empty string that the caller frees like any other; only a
        // thrown failure answers null.
        return model != nullptr ? Substring(model->Text(), start, end) : g_strdup("");
    });
}

gint GetCharacterCount(AtkText* text)
{
    return Safely(0, [&] {
        const TAccessible* model = TextModel(text);
        // Without a text model the count is that of an empty string, 0.
        const std::string utf8 = model != nullptr ? model->Text() : std::string();
        return static_cast<gint>(g_utf8_strlen(utf8.c_str(), static_cast<gssize>(utf8.size())));
    });
}

gunichar GetCharacterAtOffset(AtkText* text, gint offset)
{
    return Safely<gunichar>(0, [&]() -> gunichar {
        const TAccessible* model = TextModel(text);
        if (model == nullptr) {
            return 0;
        }
        // An offset beyond the text clamps to an empty substring, whose first character is its
        // terminating 0, so such an offset answers 0 just as a missing model does.
        gchar* character = Substring(model->Text(), offset, offset + 1);
        const gunichar found = g_utf8_get_char(character);
        g_free(character);
        return found;
    });
}

// One line of text: a character is itself, anything larger the whole text.
gchar* GetStringAtOffset(AtkText* text, gint offset, AtkTextGranularity granularity, gint* start, gint* end)
{
    *start = 0;
    *end = 0;
    return Safely<gchar*>(nullptr, [&]() -> gchar* {
        const TAccessible* model = TextModel(text);
        if (model == nullptr) {
            return g_strdup("");
        }
        const std::string utf8 = model->Text();
        const gint length = static_cast<gint>(g_utf8_strlen(utf8.c_str(), static_cast<gssize>(utf8.size())));
        // For a character, offset 7 on a five-character text gives start 5 and end 5, an empty
        // string; for any other granularity start stays 0 and end becomes the length.
        if (granularity == ATK_TEXT_GRANULARITY_CHAR) {
            *start = std::clamp(offset, 0, length);
            *end = std::min(*start + 1, length);
        } else {
            *end = length;
        }
        // The range just written to start and end is the one cut out, so the reported offsets
        // match the returned text.
        return Substring(utf8, *start, *end);
    });
}

// The same, asked by boundary, as screen readers before ATK 2.10's
// granularities still ask (Orca 43 reads an entry's line this way).
AtkTextGranularity GranularityOf(AtkTextBoundary boundary)
{
    // Word and sentence boundaries only pick the granularity; GetStringAtOffset answers the whole
    // text for both, as it does for lines.
    switch (boundary) {
    case ATK_TEXT_BOUNDARY_CHAR: return ATK_TEXT_GRANULARITY_CHAR;
    case ATK_TEXT_BOUNDARY_WORD_START:
    case ATK_TEXT_BOUNDARY_WORD_END: return ATK_TEXT_GRANULARITY_WORD;
    case ATK_TEXT_BOUNDARY_SENTENCE_START:
    case ATK_TEXT_BOUNDARY_SENTENCE_END: return ATK_TEXT_GRANULARITY_SENTENCE;
    default: return ATK_TEXT_GRANULARITY_LINE;
    }
}

gchar* GetTextAtOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end)
{
    return GetStringAtOffset(text, offset, GranularityOf(boundary), start, end);
}

// Nothing stands beside the one line but characters.
gchar* GetTextBeside(AtkText* text, gint offset, AtkTextBoundary boundary, gint step, gint* start, gint* end)
{
    // Counted through GetCharacterCount, so a throwing model gives 0 here, which sends every
    // request into the empty answer.
    const gint length = GetCharacterCount(text);
    const gint beside = offset + step;
    // Only a character boundary has a neighbour: on "abc", offset 1 with step 1 gives "c" at 2..3,
    // while offset 2 with step 1 reaches 3, outside the text, and answers "" at 3..3.
    if (boundary == ATK_TEXT_BOUNDARY_CHAR && beside >= 0 && beside < length) {
        return GetStringAtOffset(text, beside, ATK_TEXT_GRANULARITY_CHAR, start, end);
    }
    *start = step < 0 ? 0 : length;
    *end = *start;
    // The empty answer sits at 0 for step -1 and at the length for step 1, and is a fresh copy for
    // the caller to free.
    return g_strdup("");
}

gchar* GetTextBeforeOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end)
{
    return GetTextBeside(text, offset, boundary, -1, start, end);
}

gchar* GetTextAfterOffset(AtkText* text, gint offset, AtkTextBoundary boundary, gint* start, gint* end)
{
    return GetTextBeside(text, offset, boundary, 1, start, end);
}

gint GetCaretOffset(AtkText* text)
{
    return Safely(0, [&] {
        const TAccessible* model = TextModel(text);
        return model != nullptr ? model->CaretOffset() : 0;
    });
}

gboolean SetCaretOffset(AtkText* text, gint offset)
{
    // TRUE only when a text model exists and accepts the offset; the model decides what it
    // accepts.
    return Safely(FALSE, [&] {
        TAccessible* model = TextModel(text);
        return model != nullptr && model->SetCaretOffset(offset) ? TRUE : FALSE;
    });
}

gint GetSelectionCount(AtkText* text)
{
    return Safely(0, [&] {
        const TAccessible* model = TextModel(text);
        const TTextRange range = model != nullptr ? model->Selection() : TTextRange{};
        // A collapsed range, start equal to end, is no selection, so the count is only ever 0 or
        // 1.
        return range.Start != range.End ? 1 : 0;
    });
}

gchar* GetSelection(AtkText* text, gint index, gint* start, gint* end)
{
    *start = 0;
    *end = 0;
    return Safely<gchar*>(nullptr, [&]() -> gchar* {
        const TAccessible* model = TextModel(text);
        // Only selection 0 exists; start and end were zeroed before the guard, so a refusal or a
        // failure reports 0..0.
        if (model == nullptr || index != 0) {
            return nullptr;
        }
        const TTextRange range = model->Selection();
        *start = range.Start;
        *end = range.End;
        return Substring(model->Text(), range.Start, range.End);
    });
}

gboolean SetSelection(AtkText* text, gint index, gint start, gint end)
{
    return Safely(FALSE, [&] {
        TAccessible* model = TextModel(text);
        return model != nullptr && index == 0 && model->SetSelection({start, end}) ? TRUE : FALSE;
    });
}

gboolean AddSelection(AtkText* text, gint start, gint end)
{
    return SetSelection(text, 0, start, end);
}

gboolean RemoveSelection(AtkText* text, gint index)
{
    // Removing collapses the selection at the caret; the index is passed through, so only index 0
    // succeeds.
    const gint caret = GetCaretOffset(text);
    return SetSelection(text, index, caret, caret);
}

// The bounds of the characters from start to end, in coordinates of that kind.
TRect RangeBounds(AtkText* text, gint start, gint end, AtkCoordType coordinates)
{
    return Safely(TRect{}, [&] {
        const TAccessible* model = TextModel(text);
        if (model == nullptr) {
            return TRect{};
        }
        TRect bounds = model->TextBounds({start, end});
        // An empty rectangle stays 0,0,0,0 rather than being shifted by minus the origin, so "no
        // bounds" reads the same in every coordinate kind.
        if (bounds.W > 0 || bounds.H > 0) {
            // The model's bounds are moved by the origin that CoordinateOrigin gives for the
            // requested kind; GetOffsetAtPoint adds the same origin back, converting the other
            // way.
            const TPoint origin = CoordinateOrigin(*model, coordinates);
            bounds.X -= origin.X;
            bounds.Y -= origin.Y;
        }
        return bounds;
    });
}

void GetCharacterExtents(AtkText* text, gint offset, gint* x, gint* y, gint* width, gint* height,
                         AtkCoordType coordinates)
{
    // One character's extents are those of the range offset..offset+1.
    const TRect bounds = RangeBounds(text, offset, offset + 1, coordinates);
    *x = bounds.X;
    *y = bounds.Y;
    *width = bounds.W;
    *height = bounds.H;
}

void GetRangeExtents(AtkText* text, gint start, gint end, AtkCoordType coordinates, AtkTextRectangle* rectangle)
{
    const TRect bounds = RangeBounds(text, start, end, coordinates);
    *rectangle = {bounds.X, bounds.Y, bounds.W, bounds.H};
}

gint GetOffsetAtPoint(AtkText* text, gint x, gint y, AtkCoordType coordinates)
{
    // -1 answers both a missing text model and a failure.
    return Safely(-1, [&] {
        const TAccessible* model = TextModel(text);
        if (model == nullptr) {
            return -1;
        }
        const TPoint origin = CoordinateOrigin(*model, coordinates);
        return model->OffsetAtPoint({origin.X + x, origin.Y + y});
    });
}

void TextInit(gpointer iface, gpointer)
{
    // Every slot filled here points at one of the functions above, and all of them reach the model
    // only through Safely.
    auto* text = static_cast<AtkTextIface*>(iface);
    text->get_text = GetText;
    text->get_character_count = GetCharacterCount;
    text->get_character_at_offset = GetCharacterAtOffset;
    text->get_string_at_offset = GetStringAtOffset;
    text->get_text_at_offset = GetTextAtOffset;
    text->get_text_before_offset = GetTextBeforeOffset;
    text->get_text_after_offset = GetTextAfterOffset;
    text->get_caret_offset = GetCaretOffset;
    text->set_caret_offset = SetCaretOffset;
    text->get_n_selections = GetSelectionCount;
    text->get_selection = GetSelection;
    text->set_selection = SetSelection;
    text->add_selection = AddSelection;
    text->remove_selection = RemoveSelection;
    text->get_character_extents = GetCharacterExtents;
    text->get_range_extents = GetRangeExtents;
    text->get_offset_at_point = GetOffsetAtPoint;
}

// Each edit of the editable text: the model's, for a text object still there.
template <class Edit>
void EditText(gpointer object, Edit edit)
{
    // Safely needs a result type, so the lambda returns a 0 that nobody reads; an edit on an
    // object whose model is gone or holds no text is dropped without notice.
    Safely(0, [&] {
        if (TAccessible* model = TextModel(object)) {
            edit(*model);
        }
        return 0;
    });
}

void SetTextContents(AtkEditableText* text, const gchar* string)
{
    // A null string sets the contents to empty.
    EditText(text, [&](TAccessible& model) { model.SetTextContents(string != nullptr ? string : ""); });
}

void InsertText(AtkEditableText* text, const gchar* string, gint length, gint* position)
{
    EditText(text, [&](TAccessible& model) {
        // The length counts bytes; a negative length means the string runs to its terminating NUL,
        // and a null string inserts nothing.
        const std::string inserted = string == nullptr ? std::string()
                                     : length < 0     ? std::string(string)
                                                      : std::string(string, static_cast<std::size_t>(length));
        // Afterwards position is overwritten with the model's caret offset, not computed as
        // position plus length, so it reports where the model left the caret.
        model.InsertText(*position, inserted);
        *position = model.CaretOffset();
    });
}

void CopyText(AtkEditableText* text, gint start, gint end)
{
    EditText(text, [&](TAccessible& model) { model.CopyText({start, end}); });
}

void CutText(AtkEditableText* text, gint start, gint end)
{
    EditText(text, [&](TAccessible& model) { model.CutText({start, end}); });
}

void DeleteText(AtkEditableText* text, gint start, gint end)
{
    EditText(text, [&](TAccessible& model) { model.DeleteText({start, end}); });
}

void PasteText(AtkEditableText* text, gint position)
{
    EditText(text, [&](TAccessible& model) { model.PasteText(position); });
}

void EditableTextInit(gpointer iface, gpointer)
{
    // Each of these edits goes through EditText, so a failure inside the model never unwinds into
    // ATK.
    auto* editable = static_cast<AtkEditableTextIface*>(iface);
    editable->set_text_contents = SetTextContents;
    editable->insert_text = InsertText;
    editable->copy_text = CopyText;
    editable->cut_text = CutText;
    editable->delete_text = DeleteText;
    editable->paste_text = PasteText;
}

} // namespace

// Both interfaces go on the same type, so every object of it answers text queries and edits; those
// without a text model answer empty or do nothing.
void AddTextInterfaces(GType type)
{
    AddInterface(type, ATK_TYPE_TEXT, TextInit);
    AddInterface(type, ATK_TYPE_EDITABLE_TEXT, EditableTextInit);
}
