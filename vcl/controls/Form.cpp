// TForm: its fixed client area, its titles for the window manager, closing,
// modal showing, the dialog keys and the loading phase (DPI scale, AutoSize).
#include "vcl/controls/Form.h"

#include "vcl/toolkit/DisplayText.h"
#include "vcl/accessibility/AccessibilityHub.h"
#include "vcl/support/MulDiv.h"
#include "vcl/streaming/PropertyValues.h"
#include "vcl/controls/Screen.h"
#include "vcl/toolkit/Toolkit.h"

#include <algorithm>
#include <utility>

namespace {

// The frame of a sizeable window where the form was designed: Width and Height
// count it, the client area does not.
constexpr int DesignFrameWidth = 8;
constexpr int DesignFrameHeight = 27;

// Holds a flag up for as long as it lives, however the scope is left.
class TRaised {
public:
    explicit TRaised(bool& flag) : flag_(flag) { flag_ = true; }
    ~TRaised() { flag_ = false; }
    TRaised(const TRaised&) = delete;
    TRaised& operator=(const TRaised&) = delete;

private:
    bool& flag_;
};

const TPropertyInfo formProperties[] = {
    {"Caption", SetWith<&TControl::SetCaption, StringValue>},
    {"ClientWidth", SetWith<&TForm::SetClientWidth, IntegerValue>},
    {"ClientHeight", SetWith<&TForm::SetClientHeight, IntegerValue>},
    {"AutoSize", SetWith<&TForm::SetAutoSize, BooleanValue>},
    {"PixelsPerInch", SetWith<&TForm::SetPixelsPerInch, IntegerValue>},
    {"TextHeight", SetWith<&TForm::SetTextHeight, IntegerValue>},
};

} // namespace

const TPropertyTable TForm::Properties{&TWinControl::Properties, formProperties};

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    SetVisible(false);
    SetParentFont(false);
    SetBounds(0, 0, 320 + DesignFrameWidth, 240 + DesignFrameHeight);
    Screen->AddForm(this);
}

TForm::TForm(TComponent* owner, const TFormClass& formClass) : TForm(owner)
{
    formClass_ = &formClass;
}

TForm::~TForm()
{
    // The controls first, while the form that is their parent is still whole.
    DestroyComponents();
    Screen->RemoveForm(this);
}

void TForm::Show()
{
    HandleNeeded();
    if (position_ == poScreenCenter) {
        CentreOnScreen();
    }
    SetVisible(true);
}

// The frame is centred, not the client area: the window as the user sees it. The
// toolkit measures the frame once the window has its final styles (a modal
// form's are set before it shows). A frame larger than the work area starts at
// its top left corner.
void TForm::CentreOnScreen()
{
    TWindowPeer& window = WindowPeer();
    const TRect area = window.WorkArea();
    const TRect bounds{Left(), Top(), ClientWidth(), ClientHeight()};
    const TRect frame = window.FrameBounds(bounds);
    const int frameLeft = area.X + std::max(0, (area.W - frame.W) / 2);
    const int frameTop = area.Y + std::max(0, (area.H - frame.H) / 2);
    TControl::SetBounds(frameLeft + bounds.X - frame.X, frameTop + bounds.Y - frame.Y, Width(), Height());
}

void TForm::Close()
{
    SetVisible(false);
    if (OnClosed) {
        const std::function<void()> closed = OnClosed;   // survives the form, should the hook free it
        closed();
    }
}

void TForm::ShowModal(const std::function<bool()>& abandoned)
{
    TWindowPeer* owner = Toolkit().ActiveWindow();
    HandleNeeded();
    WindowPeer().SetModal(true);
    if (owner != nullptr) {
        WindowPeer().SetOwner(*owner);   // before it shows, for the window manager to see at once
    }
    modal_ = true;
    Show();
    while (Visible() && !abandoned()) {
        Toolkit().WaitForMessage();
    }
    SetVisible(false);
    modal_ = false;
    if (owner != nullptr && owner->Shown()) {
        owner->Activate();
    }
}

bool TForm::DialogKey(TKeyCode key, TShiftState)
{
    for (int i = 0; i < ComponentCount(); ++i) {
        auto* control = dynamic_cast<TWinControl*>(Components(i));
        if (control != nullptr && control->Visible() && control->AnswersDialogKey(key)) {
            control->Click();   // which may close and free this form: touch nothing after
            return true;
        }
    }
    return false;
}

void TForm::WindowActivated(bool active)
{
    if (active == active_) {
        return;
    }
    active_ = active;
    AccessibleActivated(*this, active_);
    const TNotifyEvent handler = active_ ? OnActivate : OnDeactivate;
    if (handler) {
        Dispatch([&] { handler(this); });
    }
}

void TForm::SetFocusedControl(TWinControl* control)
{
    if (control == activeControl_) {
        return;
    }
    TWinControl* former = std::exchange(activeControl_, control);
    // An inactive window's control has no focus to gain or lose: activation tells.
    if (active_) {
        AccessibleFocusMoved(former, control);
    }
}

void TForm::ComponentRemoved(const TComponent* component)
{
    if (activeControl_ == component) {
        activeControl_ = nullptr;
    }
}

TPoint TForm::ClientOrigin() const
{
    return HandleAllocated() ? WindowPeer().ClientOrigin() : TPoint{Left(), Top()};
}

TForm* GetParentForm(TControl& control)
{
    return const_cast<TForm*>(GetParentForm(std::as_const(control)));
}

const TForm* GetParentForm(const TControl& control)
{
    const TControl* top = &control;
    while (top->Parent() != nullptr) {
        top = top->Parent();
    }
    return dynamic_cast<const TForm*>(top);
}

int TForm::ClientWidth() const
{
    return std::max(0, Width() - DesignFrameWidth);
}

int TForm::ClientHeight() const
{
    return std::max(0, Height() - DesignFrameHeight);
}

void TForm::SetClientWidth(int clientWidth)
{
    CheckExtent(clientWidth);
    SetBounds(Left(), Top(), clientWidth + DesignFrameWidth, Height());
}

void TForm::SetClientHeight(int clientHeight)
{
    CheckExtent(clientHeight);
    SetBounds(Left(), Top(), Width(), clientHeight + DesignFrameHeight);
}

void TForm::SetClientSize(int clientWidth, int clientHeight)
{
    CheckExtent(clientWidth);
    CheckExtent(clientHeight);
    SetBounds(Left(), Top(), clientWidth + DesignFrameWidth, clientHeight + DesignFrameHeight);
}

void TForm::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
}

void TForm::SetPixelsPerInch(int pixelsPerInch)
{
    if (pixelsPerInch <= 0) {
        throw Exception("PixelsPerInch must be positive");
    }
    pixelsPerInch_ = pixelsPerInch;
}

void TForm::SetTextHeight(int textHeight)
{
    textHeight_ = textHeight;
}

void TForm::ChangeScale(int multiplier, int divisor)
{
    SetClientSize(MulDiv(ClientWidth(), multiplier, divisor), MulDiv(ClientHeight(), multiplier, divisor));
    ScaleFont(multiplier, divisor);
    ScaleChildren(multiplier, divisor);
}

void TForm::Loaded()
{
    TWinControl::Loaded();
    ScaleTo(screenPixelsPerInch_);
}

void TForm::ScreenPixelsPerInchChanged(int screenPixelsPerInch, int left, int top)
{
    if (screenPixelsPerInch <= 0) {
        return;   // no resolution to scale to: keep the layout
    }
    screenPixelsPerInch_ = screenPixelsPerInch;
    {
        const TRaised rescaling(rescaling_);
        SetBounds(left, top, Width(), Height());
        ScaleTo(screenPixelsPerInch);
    }
    if (HandleAllocated()) {
        UpdatePeerBounds();
    }
}

void TForm::ScaleTo(int screenPixelsPerInch)
{
    if (screenPixelsPerInch != pixelsPerInch_) {
        ChangeScale(screenPixelsPerInch, pixelsPerInch_);
        textHeight_ = MulDiv(textHeight_, screenPixelsPerInch, pixelsPerInch_);
        pixelsPerInch_ = screenPixelsPerInch;
    }
    if (autoSize_) {
        FitToControls();
    }
}

void TForm::FitToControls()
{
    // Only visible controls count: the hidden ones may lie outside the client area.
    int right = 0;
    int bottom = 0;
    bool any = false;
    for (int i = 0; i < ControlCount(); ++i) {
        const TControl* control = Controls(i);
        if (control->Visible()) {
            right = std::max(right, control->Left() + control->Width());
            bottom = std::max(bottom, control->Top() + control->Height());
            any = true;
        }
    }
    if (any) {
        SetClientSize(right, bottom);
    }
}

TPeerPtr<TControlPeer> TForm::CreatePeer()
{
    return Toolkit().CreateFormPeer(*this);
}

TAccessibleRole TForm::AccessibleRole() const
{
    return modal_ ? TAccessibleRole::Dialog : TAccessibleRole::Frame;
}

TAccessibleStates TForm::AccessibleStates() const
{
    TAccessibleStates states = TWinControl::AccessibleStates();
    if (active_) {
        states |= asActive;
    }
    if (modal_) {
        states |= asModal;
    }
    return states;
}

TWindowPeer& TForm::WindowPeer() const
{
    return static_cast<TWindowPeer&>(*Peer());
}

std::string TForm::WindowCaption() const
{
    return ToDisplayText(Caption());
}

void TForm::UpdatePeerBounds()
{
    if (!rescaling_) {
        WindowPeer().SetBounds({Left(), Top(), ClientWidth(), ClientHeight()});
    }
}

void TForm::UpdatePeerVisible()
{
    TWindowPeer& window = WindowPeer();
    if (!Visible()) {
        window.SetVisible(false);
        return;
    }
    UpdatePeerCaption();
    window.SetVisible(true);
}

void TForm::UpdatePeerCaption()
{
    // The title bar shows the caption; the taskbar and the icon the application's title.
    WindowPeer().SetText(WindowCaption());
}
