// TEdit: a one-line text field. Read-only, it still takes the focus and lets
// its text be selected and copied; typing, pasting, cutting and deleting beep.
#pragma once

#include "vcl/controls/WinControl.h"
#include "vcl/streaming/ClassRegistry.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

class TEdit : public TWinControl {
public:
    explicit TEdit(TComponent* owner);

    // Code page 932.
    const std::string& Text() const { return text_; }
    void SetText(std::string text);
    void Clear() { SetText({}); }

    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly);

    // The caret and the selection, in characters of the text as it shows. A
    // new text puts the caret at its start with nothing selected.
    int SelStart() const { return std::min(anchor_, caret_); }
    int SelLength() const { return std::abs(caret_ - anchor_); }
    int CaretPosition() const { return caret_; }
    // Selects from start to start + length (either way), the caret at the
    // second end, as a drag from one to the other would; kept inside the text.
    void Select(int start, int length);

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

    // From the toolkit: the user changed the text of a field that is not read-only.
    void TextEdited(const std::string& utf8);
    // From the toolkit: the user moved the caret or the selection, which runs
    // from anchor to caret (byte offsets into the UTF-8 text shown).
    void SelectionMoved(std::size_t anchor, std::size_t caret);

    // Where the field draws these boundaries of the text it shows (ascending
    // byte offsets into its UTF-8), as it is scrolled now: its peer's word;
    // none while it has no window.
    std::optional<TTextLayout> LayOut(const std::vector<std::size_t>& byteOffsets) const;

    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Entry; }
    // Focusable, one line of selectable text, editable or read-only.
    TAccessibleStates AccessibleStates() const override;

protected:
    TPeerPtr<TControlPeer> CreatePeer() override;
    void UpdatePeer() override;
    void UpdatePeerCaption() override {}   // an edit shows its text, not a caption

private:
    TEditPeer& EditPeer() const;
    // The text and the selection on the peer; shown is the text as it shows.
    void ShowText();
    void ShowSelection(const std::string& shown);
    void Announce();

    std::string text_;
    bool readOnly_ = false;
    int anchor_ = 0;
    int caret_ = 0;
};

// Form resources create the class by its name: registered by every file that
// includes this header (once for the whole program), see ClassRegistry.h.
inline const TRegisteredClass RegisteredEdit{"TEdit", &Construct<TEdit>};
