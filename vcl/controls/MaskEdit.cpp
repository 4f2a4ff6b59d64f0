// TMaskEdit: the toolkit's events become TMaskEditModel calls, and the model's
// state becomes the view that the peer shows.
#include "vcl/controls/MaskEdit.h"

#include "vcl/accessibility/AccessibilityHub.h"
#include "vcl/toolkit/DisplayText.h"
#include "vcl/controls/FittingFont.h"
#include "vcl/controls/MaskEditPaste.h"
#include "vcl/streaming/PropertyValues.h"
#include "vcl/support/SysUtils.h"
#include "vcl/support/TimeSeparator.h"
#include "vcl/toolkit/Toolkit.h"
#include "vcl/support/Utf8.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace {

// A click puts the caret at the boundary nearest to its x; of two as near, the
// first. Before the first boundary and past the last, it is the end it is nearer.
int NearestBoundary(const std::vector<int>& boundaryX, int x)
{
    int nearest = 0;
    for (std::size_t p = 1; p < boundaryX.size(); ++p) {
        if (std::abs(boundaryX[p] - x) < std::abs(boundaryX[static_cast<std::size_t>(nearest)] - x)) {
            nearest = static_cast<int>(p);
        }
    }
    return nearest;
}

// One typed character (UTF-8) through the cells' rules: false where it is refused.
bool TypeCharacter(TMaskEditModel& model, std::string_view utf8Character)
{
    try {
        return model.TypeChar(FromDisplayText(utf8Character));
    } catch (const Exception&) {
        return false;   // a character that code page 932 does not have
    }
}

// The UTF-8 length of each prefix of text, position by position; a prefix that
// ends inside a double-byte character has the length of the one before.
std::vector<std::size_t> Boundaries(std::string_view cp932)
{
    std::vector<std::size_t> boundaries{0};
    for (std::size_t p = 1; p <= cp932.size(); ++p) {
        try {
            boundaries.push_back(ToDisplayText(cp932.substr(0, p)).size());
        } catch (const Exception&) {
            boundaries.push_back(boundaries.back());
        }
    }
    return boundaries;
}

const TPropertyInfo maskEditProperties[] = {
    {"EditMask", SetWith<&TMaskEdit::SetEditMask, StringValue>},
    {"MaxLength", SetWith<&TMaskEdit::SetMaxLength, IntegerValue>},
    {"Text", SetWith<&TMaskEdit::SetText, StringValue>},
};

} // namespace

const TPropertyTable TMaskEdit::Properties{&TWinControl::Properties, maskEditProperties};

TMaskEdit::TMaskEdit(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 121, 21);
    SetColor(clWindow);
}

void TMaskEdit::SetEditMask(std::string editMask)
{
    std::optional<TMaskEditModel> model;
    if (!editMask.empty()) {
        model.emplace(editMask, TimeSeparatorOf(Toolkit().LocaleTimeFormat()));
        model->SetText(Text());
    }
    editMask_ = std::move(editMask);
    model_ = std::move(model);
    if (HandleAllocated()) {
        UpdatePeerFont();   // fitted to the new mask
    }
    ShowModel();
}

void TMaskEdit::SetMaxLength(int maxLength)
{
    if (maxLength < 0) {
        throw Exception("MaxLength cannot be negative");
    }
    maxLength_ = maxLength;
}

std::string TMaskEdit::Text() const
{
    if (!model_) {
        return text_;
    }
    if (model_->SavesLiterals()) {
        return model_->Text();
    }
    std::string saved;
    for (int p = 0; p < model_->Length(); ++p) {
        if (!model_->IsLiteral(p)) {
            saved += model_->Text()[static_cast<std::size_t>(p)];
        }
    }
    return saved;
}

void TMaskEdit::SetText(std::string text)
{
    if (model_) {
        model_->SetText(text);
    }
    text_ = std::move(text);
    ShowModel();
}

TMaskEditView TMaskEdit::View() const
{
    if (!model_) {
        return {{}, {0}, 0, 0, 0, false, false};
    }
    const std::string display = model_->DisplayText();
    TMaskEditView view;
    try {
        view.Utf8 = ToDisplayText(display);
    } catch (const Exception&) {
        // Showing must not fail; the mask's texts always convert.
    }
    view.Boundaries = Boundaries(display);
    view.SelStart = model_->SelStart();
    view.SelLength = model_->SelLength();
    view.Caret = model_->CaretPosition();
    view.AllSelected = model_->SelLength() == model_->Length();
    view.Extended = model_->HasWiderSelection();
    return view;
}

bool TMaskEdit::KeyDown(TKeyCode key, TShiftState shift)
{
    if (!model_) {
        return false;
    }
    TMaskEditModel& model = *model_;
    const bool extend = (shift & ssShift) != 0;
    switch (key) {
    case VK_TAB:
        return false;   // the focus moves on
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_UP:
    case VK_DOWN:
        return true;   // nothing happens, and nothing else (a button, the window) sees the key
    case VK_LEFT: model.MoveLeft(extend); break;
    case VK_RIGHT: model.MoveRight(extend); break;
    case VK_HOME: model.MoveHome(extend); break;
    case VK_END: model.MoveEnd(extend); break;
    case VK_DELETE: model.DeleteForward(); break;
    case VK_BACK: model.DeleteBackward(); break;
    default:
        if ((shift & ssAlt) != 0) {
            return false;   // the window's and the window manager's shortcuts
        }
        return (shift & ssCtrl) != 0 && ControlKey(model, key);
    }
    ShowModel();
    if (extend) {
        OfferSelection();
    }
    return true;
}

bool TMaskEdit::ControlKey(TMaskEditModel& model, TKeyCode key)
{
    switch (key) {
    case 'C': Copy(TClipboardKind::Clipboard, model.SelText()); return true;
    case 'X': Copy(TClipboardKind::Clipboard, model.Cut()); break;
    case 'V': RequestPaste(TClipboardKind::Clipboard); return true;
    case 'A':
        model.SelectAll();
        ShowModel();
        OfferSelection();
        return true;
    default: return false;
    }
    ShowModel();
    return true;
}

bool TMaskEdit::KeyPress(const std::string& utf8)
{
    if (!model_) {
        return false;
    }
    Type(*model_, utf8);
    ShowModel();
    return true;
}

bool TMaskEdit::TypeText(const std::string& utf8)
{
    if (!model_) {
        return false;
    }
    const bool typed = Type(*model_, utf8);
    ShowModel();
    return typed;
}

void TMaskEdit::Select(int start, int length)
{
    if (model_) {
        model_->Select(start, length);
        ShowModel();
    }
}

bool TMaskEdit::Type(TMaskEditModel& model, const std::string& utf8)
{
    // An input method commits several characters at once: each is one keystroke.
    bool typedAll = true;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t length = std::min(Utf8LeadLength(utf8[i]), utf8.size() - i);
        if (!TypeCharacter(model, std::string_view(utf8).substr(i, length))) {
            Toolkit().Beep();
            typedAll = false;
        }
        i += length;
    }
    return typedAll;
}

void TMaskEdit::FocusGained(TMaskEditModel::FocusCause cause)
{
    if (model_) {
        model_->FocusGained(cause);
    }
    ShowModel();
}

void TMaskEdit::MouseDown(int position, bool extend)
{
    if (model_) {
        model_->MoveTo(position, extend);
        ShowModel();
        if (extend) {
            OfferSelection();
        }
    }
}

void TMaskEdit::MouseDown(TPoint point, bool extend)
{
    MouseDown(PositionAt(point), extend);
}

void TMaskEdit::PasteSelectionAt(TPoint point)
{
    MouseDown(point, false);
    RequestPaste(TClipboardKind::PrimarySelection);
}

void TMaskEdit::DropText(TPoint point, std::string_view utf8)
{
    MouseDown(point, false);
    PasteText(utf8);
}

int TMaskEdit::PositionAt(TPoint point) const
{
    const auto* peer = static_cast<const TMaskEditPeer*>(Peer());
    return peer != nullptr ? NearestBoundary(peer->LayOut(View().Boundaries).X, point.X) : 0;
}

void TMaskEdit::RequestPaste(TClipboardKind kind)
{
    if (model_) {
        Toolkit().RequestClipboardText(kind, *Peer(), [this](std::string_view utf8) { PasteText(utf8); });
    }
}

void TMaskEdit::PasteText(std::string_view utf8)
{
    if (!model_ || utf8.empty()) {
        return;   // nothing to paste: the selection stays
    }
    if (!PasteIntoModel(*model_, utf8)) {
        Toolkit().Beep();   // once, however many characters were refused
    }
    ShowModel();
}

void TMaskEdit::Copy(TClipboardKind kind, const std::string& cp932)
{
    if (!cp932.empty()) {
        Toolkit().CopyToClipboard(kind, ToDisplayText(cp932));
    }
}

void TMaskEdit::OfferSelection()
{
    if (model_ && model_->HasWiderSelection()) {
        Copy(TClipboardKind::PrimarySelection, model_->SelText());
    }
}

TPeerPtr<TControlPeer> TMaskEdit::CreatePeer()
{
    return Toolkit().CreateMaskEditPeer(*this, ParentPeer());
}

void TMaskEdit::UpdatePeer()
{
    TWinControl::UpdatePeer();
    ShowModel();
}

void TMaskEdit::UpdatePeerBounds()
{
    TWinControl::UpdatePeerBounds();
    if (fittedWidth_ >= 0 && fittedWidth_ != Width()) {
        UpdatePeerFont();   // the field's width, and so its room, has changed
    }
}

void TMaskEdit::UpdatePeerFont()
{
    auto* peer = static_cast<TMaskEditPeer*>(Peer());
    TPeerFont font = PeerFont();
    font.PixelHeight = FittingPixelHeight(font, FilledMasks(),
                                          [peer](const TPeerFont& tried) { return peer->TextAreaWidth(tried); });
    fittedWidth_ = Width();
    peer->SetFont(font);
}

std::vector<std::string> TMaskEdit::FilledMasks() const
{
    // What a cell of this field holds: a two-digit code, in either case.
    static constexpr std::string_view hexDigits = "0123456789abcdefABCDEF";
    std::vector<std::string> masks;
    if (!model_) {
        return masks;
    }
    const std::string display = model_->DisplayText();
    for (const char digit : hexDigits) {
        std::string filled = display;
        for (int p = 0; p < model_->Length(); ++p) {
            if (!model_->IsLiteral(p)) {
                filled[static_cast<std::size_t>(p)] = digit;
            }
        }
        try {
            masks.push_back(ToDisplayText(filled));
        } catch (const Exception&) {
            // A literal with no UTF-8 form is measured by no one.
        }
    }
    return masks;
}

void TMaskEdit::ShowModel()
{
    if (HandleAllocated()) {
        static_cast<TMaskEditPeer*>(Peer())->ShowView(View());
    }
    AccessibleChanged(*this, TAccessibleChange::Text);
}

std::optional<TTextLayout> TMaskEdit::LayOut(const std::vector<std::size_t>& byteOffsets) const
{
    if (!HandleAllocated()) {
        return std::nullopt;
    }
    return static_cast<const TMaskEditPeer*>(Peer())->LayOut(byteOffsets);
}

TAccessibleStates TMaskEdit::AccessibleStates() const
{
    return TWinControl::AccessibleStates() | asFocusable | asEditable | asSingleLine | asSelectableText;
}
