// TMaskEdit: a one-line field whose edit mask fixes its length, its separators
// and what each position takes: TMaskEditModel's editing rules, driven by the
// toolkit's events and shown through the field's peer.
#pragma once

// A TWinControl of its own, not a TEdit: nothing of TEdit's field would be used.

#include "vcl/controls/MaskEditModel.h"
#include "vcl/streaming/ClassRegistry.h"
#include "vcl/controls/WinControl.h"
#include "vcl/toolkit/Geometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class TClipboardKind;

class TMaskEdit : public TWinControl {
public:
    explicit TMaskEdit(TComponent* owner);

    // In the class library's mask notation; ':' shows the locale's time separator.
    const std::string& EditMask() const { return editMask_; }
    void SetEditMask(std::string editMask);
    // Kept as the resource gives it: with a mask, the mask alone fixes the length.
    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int maxLength);

    // Code page 932, always the mask's length: a space at each empty position,
    // and the separators too where the mask keeps them (";1").
    std::string Text() const;
    void SetText(std::string text);

    // From the toolkit. The keys: moving, selecting, deleting, Ctrl+C, Ctrl+X,
    // Ctrl+V and Ctrl+A; Enter, Escape, Up and Down are swallowed, Tab passed on.
    bool KeyDown(TKeyCode key, TShiftState shift) override;
    // Characters typed (UTF-8; an input method commits several at once): each
    // goes in or is refused with a beep of its own.
    bool KeyPress(const std::string& utf8) override;
    void FocusGained(TMaskEditModel::FocusCause cause);
    // A click (extend: with Shift, or a drag) at a position of the text. What
    // a drag or Shift selects becomes X11's selection (PRIMARY), as Shift with
    // the arrow keys does.
    void MouseDown(int position, bool extend);
    // The same where the peer saw it, at a point in the field's own pixels as
    // its LayOut gives them: at the position whose boundary is nearest.
    void MouseDown(TPoint point, bool extend);
    // A middle click at a point: the caret goes there, and X11's selection
    // (PRIMARY) is pasted from there.
    void PasteSelectionAt(TPoint point);
    // A text dropped at a point: pasted from there.
    void DropText(TPoint point, std::string_view utf8);
    // A text dropped on the field, or the clipboard's text after Ctrl+V.
    void PasteText(std::string_view utf8);
    // Types utf8 at the caret as the keyboard would: false where some character
    // was refused (each with its beep); the others went in.
    bool TypeText(const std::string& utf8);
    // Selects length positions from start, as a drag over them would.
    void Select(int start, int length);

    // What the peer shows: the text, each position's place in it, the selection.
    TMaskEditView View() const;
    // Where the field draws these boundaries of the text it shows (ascending
    // byte offsets into View().Utf8), as it is scrolled now: its peer's word;
    // none while it has no window.
    std::optional<TTextLayout> LayOut(const std::vector<std::size_t>& byteOffsets) const;

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Entry; }
    // Focusable, one line of selectable text, editable.
    TAccessibleStates AccessibleStates() const override;

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

protected:
    TPeerPtr<TControlPeer> CreatePeer() override;
    void UpdatePeer() override;
    void UpdatePeerBounds() override;
    // The font at the largest height, at most its own, at which the mask with
    // every cell filled with the widest of the hexadecimal digits fits in the
    // field: a face that stands in for the form's may draw wider than the one
    // the field was laid out for. With the form's own face nothing changes.
    void UpdatePeerFont() override;
    void UpdatePeerCaption() override {}   // the field shows its text, not a caption

private:
    void ShowModel();
    int PositionAt(TPoint point) const;
    // The mask with each of its cells filled with one hexadecimal digit, for each digit.
    std::vector<std::string> FilledMasks() const;
    bool ControlKey(TMaskEditModel& model, TKeyCode key);
    bool Type(TMaskEditModel& model, const std::string& utf8);
    void Copy(TClipboardKind kind, const std::string& cp932);
    // Offers a selection the user has made as X11's selection (PRIMARY).
    void OfferSelection();
    void RequestPaste(TClipboardKind kind);

    std::string editMask_;
    int maxLength_ = 0;
    std::string text_;                     // the text while there is no mask
    std::optional<TMaskEditModel> model_;
    int fittedWidth_ = -1;                 // the width the font was last fitted to
};

// Form resources create the class by its name: registered by every file that
// includes this header (once for the whole program), see ClassRegistry.h.
inline const TRegisteredClass RegisteredMaskEdit{"TMaskEdit", &Construct<TMaskEdit>};
