// The message box's controls, its layout from the toolkit's measurements, and its keys.
#include "vcl/controls/MessageForm.h"

#include "vcl/controls/Button.h"
#include "vcl/toolkit/DisplayText.h"
#include "vcl/controls/Image.h"
#include "vcl/controls/Label.h"
#include "vcl/controls/MessageBoxLayout.h"
#include "vcl/controls/MessageBoxText.h"
#include "vcl/controls/Screen.h"
#include "vcl/toolkit/Toolkit.h"

namespace {

// The system's message font: its default face at 12 pixels where the screen has 96 ppi.
constexpr int MessageFontHeight = 12;

// Creates the control with the form as its owner and parent, so it joins the form's children
// through SetParent and is freed when the form is.
template <class Control>
Control* Child(TForm& form)
{
    auto* control = new Control(&form);   // the form owns it
    control->SetParent(&form);
    return control;
}

void Place(TControl& control, const TRect& rect)
{
    control.SetBounds(rect.X, rect.Y, rect.W, rect.H);
}

} // namespace

TMessageForm::TMessageForm(std::string caption, std::string_view text, TMessageBoxIcon icon)
    : TForm(nullptr), caption_(std::move(caption)), text_(MessageBoxText(text))
{
    Toolkit().OpenDisplay();
    // The font is set before any child exists and before LayOut measures with PeerFont, so the
    // text and caption are measured in the message font.
    Font().SetHeight(-ScaleToScreen(MessageFontHeight));
    TControl* stopSign = icon == TMessageBoxIcon::Stop ? Child<TImage>(*this) : nullptr;
    message_ = Child<TLabel>(*this);
    message_->SetAutoSize(false);
    message_->SetWordWrap(true);
    // text_ is UTF-8, but the label takes code page 932, so the shown text is converted back for
    // it.
    message_->SetCaption(FromDisplayText(text_));   // "〓" and all, which code page 932 has
    ok_ = Child<TButton>(*this);
    ok_->SetCaption("OK");
    ok_->SetDefault(true);
    ok_->SetCancel(true);
    ok_->OnClick = [this](TObject*) { Close(); };
    // LayOut runs last because it places the icon, label and button, which must all exist by then.
    LayOut(stopSign);
}

// The text wraps at half the width of the active window's work area, or the toolkit's if no window
// is active; e.g. a 1920-pixel work area wraps at 960.
void TMessageForm::LayOut(TControl* icon)
{
    TWindowPeer* owner = Toolkit().ActiveWindow();
    const TRect workArea = owner != nullptr ? owner->WorkArea() : Toolkit().WorkArea();
    const TPeerFont font = PeerFont();
    const TSize text = Toolkit().TextExtent(font, text_, MessageTextWrapWidth(workArea));
    const TMessageBoxSizes sizes{text.W, text.H, Toolkit().TextWidth(font, caption_)};
    const TBoxLayout layout = LayOutMessageBox(sizes, icon != nullptr, workArea, ScaleToScreen);
    SetLeft(layout.Window.X);
    SetTop(layout.Window.Y);
    SetPosition(poScreenCenter);   // the frame too, once the window has it
    SetClientWidth(layout.Window.W);
    SetClientHeight(layout.Window.H);
    // Without the stop sign there is nothing to place, and layout.Icon is empty.
    if (icon != nullptr) {
        Place(*icon, layout.Icon);
    }
    Place(*message_, layout.Text);
    Place(*ok_, layout.Button);
}

// Ctrl+C is handled here and reported as used by returning true; every other key goes to TForm,
// where Enter and Escape reach the OK button.
bool TMessageForm::DialogKey(TKeyCode key, TShiftState shift)
{
    if (key == 'C' && (shift & ssCtrl) != 0) {
        Toolkit().CopyToClipboard(TClipboardKind::Clipboard, text_);
        return true;
    }
    return TForm::DialogKey(key, shift);
}
