// TMessageForm: the program's one message box, a form of the class library. The
// standard message dialog and the error box are both this form: a text, the
// application title as caption, one "OK" button, and for the error box the
// stop sign. It lays itself out with LayOutMessageBox.
#pragma once

// Centred on the screen, frame and all, sized to its text in the message font, modal for every
// window of the program and owned by the window that was active (TForm::ShowModal).
// "OK" is both the default and the cancel button (Enter, Escape, a click, the
// close box); Ctrl+C copies the text.

#include "vcl/controls/Form.h"

#include <string>
#include <string_view>

class TButton;
class TLabel;

enum class TMessageBoxIcon { None, Stop };

class TMessageForm : public TForm {
public:
    // caption in UTF-8 (the application title, which may have no code page 932
    // form), text in code page 932. Opens the display if need be (throws
    // Exception where none can be opened).
    TMessageForm(std::string caption, std::string_view text, TMessageBoxIcon icon);

    bool DialogKey(TKeyCode key, TShiftState shift) override;
    TAccessibleRole AccessibleRole() const override { return TAccessibleRole::Alert; }

protected:
    std::string WindowCaption() const override { return caption_; }

private:
    void LayOut(TControl* icon);

    std::string caption_;
    std::string text_;   // UTF-8, as shown
    TLabel* message_ = nullptr;
    TButton* ok_ = nullptr;
};
