// TEdit: its text, read-only or not, and what the user types into it.
#include "vcl/controls/Edit.h"

#include "vcl/toolkit/DisplayText.h"
#include "vcl/streaming/PropertyValues.h"
#include "vcl/support/SysUtils.h"
#include "vcl/accessibility/TextAccessible.h"
#include "vcl/toolkit/Toolkit.h"
#include "vcl/support/Utf8.h"

namespace {

// Properties below chains this table to TWinControl's, so a form resource's Text and ReadOnly go
// through the same setters as code.
const TPropertyInfo editProperties[] = {
    {"Text", SetWith<&TEdit::SetText, StringValue>},
    {"ReadOnly", SetWith<&TEdit::SetReadOnly, BooleanValue>},
};

} // namespace

const TPropertyTable TEdit::Properties{&TWinControl::Properties, editProperties};

TEdit::TEdit(TComponent* owner) : TWinControl(owner)
{
    // The default size of a new field; SetColor gives it the window background instead of
    // TControl's clBtnFace.
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
}

void TEdit::SetText(std::string text)
{
    text_ = std::move(text);
    // A new text empties the selection and puts the caret at the start, so neither can point past
    // the end of the new text.
    anchor_ = 0;
    caret_ = 0;
    if (HandleAllocated()) {
        ShowText();
    }
    Announce();
}

void TEdit::Select(int start, int length)
{
    // Positions count characters of the UTF-8 display form, not bytes of the code page 932 text:
    // start 2 and length 10 in a four-character text give anchor 2 and caret 4.
    const std::string shown = ToDisplayText(text_);
    const int characters = static_cast<int>(Utf8CharCount(shown));
    anchor_ = std::clamp(start, 0, characters);
    caret_ = std::clamp(start + length, 0, characters);
    if (HandleAllocated()) {
        ShowSelection(shown);
    }
    Announce();
}

void TEdit::ShowText()
{
    const std::string shown = ToDisplayText(text_);
    EditPeer().SetText(shown);
    ShowSelection(shown);
}

void TEdit::ShowSelection(const std::string& shown)
{
    // Turns the stored character positions back into byte offsets of shown, which is what the
    // peer's Select expects.
    const auto byteOffset = [&](int characters) { return Utf8ByteOffset(shown, static_cast<std::size_t>(characters)); };
    EditPeer().Select(byteOffset(anchor_), byteOffset(caret_));
}

void TEdit::SelectionMoved(std::size_t anchor, std::size_t caret)
{
    const std::string shown = ToDisplayText(text_);
    // Counts the characters in the first bytes of shown: in "aあ", a byte offset of 4 covers both
    // characters and gives 2.
    const auto characters = [&](std::size_t bytes) {
        return static_cast<int>(Utf8CharCount(std::string_view(shown).substr(0, bytes)));
    };
    anchor_ = characters(anchor);
    caret_ = characters(caret);
    Announce();
}

void TEdit::Announce()
{
    // Only an accessible object that already exists, with someone listening, is told; none is
    // created just for this.
    if (AccessibleIfMade() != nullptr && AccessibilityListening()) {
        static_cast<TEditAccessible*>(AccessibleIfMade())->Changed();
    }
}

std::unique_ptr<TAccessible> TEdit::CreateAccessible()
{
    return std::make_unique<TEditAccessible>(*this);
}

void TEdit::SetReadOnly(bool readOnly)
{
    readOnly_ = readOnly;
    if (HandleAllocated()) {
        EditPeer().SetReadOnly(readOnly_);
    }
}

TPeerPtr<TControlPeer> TEdit::CreatePeer()
{
    return Toolkit().CreateEditPeer(*this, ParentPeer());
}

TEditPeer& TEdit::EditPeer() const
{
    return static_cast<TEditPeer&>(*Peer());
}

void TEdit::UpdatePeer()
{
    // The read-only state and the text reach the peer before the inherited properties are pushed.
    EditPeer().SetReadOnly(readOnly_);
    ShowText();
    TWinControl::UpdatePeer();
}

void TEdit::TextEdited(const std::string& utf8)
{
    try {
        text_ = FromDisplayText(utf8);
        // The peer tells where the caret went once its edit is done; until then it stays inside the text.
        const int characters = static_cast<int>(Utf8CharCount(utf8));
        anchor_ = std::min(anchor_, characters);
        caret_ = std::min(caret_, characters);
        Announce();
    } catch (const Exception&) {
        // A character with no code page 932 form is refused, as the system's
        // field refuses it: the text and the caret as they were.
        ShowText();
        Toolkit().Beep();
    }
}
