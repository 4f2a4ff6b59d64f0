// TForm over an FLTK window: its fixed client area, its titles for the window
// manager, closing, the loading phase (DPI scale, AutoSize) and the resource.
#include "vcl/Form.h"

#include "vcl/DispatchGuard.h"
#include "vcl/DisplayText.h"
#include "vcl/FormReader.h"
#include "vcl/IconDecoder.h"
#include "vcl/IconImage.h"
#include "vcl/MulDiv.h"
#include "vcl/PropertyValues.h"
#include "vcl/Screen.h"
#include "vcl/WindowProperties.h"

#include <FL/Fl.H>
#include <FL/Fl_RGB_Image.H>
#include <FL/Fl_Window.H>

#include <algorithm>
#include <utility>

namespace {

// The frame of a sizeable window where the form was designed: Width and Height
// count it, the client area does not.
constexpr int DesignFrameWidth = 8;
constexpr int DesignFrameHeight = 27;

const TPropertyInfo formProperties[] = {
    {"Caption", SetWith<&TControl::SetCaption, StringValue>},
    {"ClientWidth", SetWith<&TForm::SetClientWidth, IntegerValue>},
    {"ClientHeight", SetWith<&TForm::SetClientHeight, IntegerValue>},
    {"AutoSize", SetWith<&TForm::SetAutoSize, BooleanValue>},
    {"PixelsPerInch", SetWith<&TForm::SetPixelsPerInch, IntegerValue>},
    {"TextHeight", SetWith<&TForm::SetTextHeight, IntegerValue>},
};

} // namespace

class TFormWindow : public Fl_Window, public TControlPeer {
public:
    TFormWindow() : Fl_Window(0, 0, 1, 1)
    {
        end();
        resizable(nullptr);   // with none, the window manager is told the size is fixed
        callback(&TFormWindow::CloseRequested);
    }

    // FLTK keeps the pointers, so the texts live here.
    void SetTitles(std::string caption, std::string iconTitle)
    {
        caption_ = std::move(caption);
        iconTitle_ = std::move(iconTitle);
        label(caption_.c_str(), iconTitle_.c_str());
        SetWindowNames(*this, caption_, iconTitle_);
    }

    void show() override
    {
        Fl_Window::show();
        SetWindowNames(*this, caption_, iconTitle_);   // over the names the new X window was given
    }

    // Redraws run in the toolkit's flush, outside every event: a drawing that
    // fails goes to the error box, and its damage is cleared all the same, so
    // that it is not tried again and again.
    void flush() override
    {
        Guarded([this] { Fl_Window::flush(); });
    }

    int handle(int event) override
    {
        const int handled = Fl_Window::handle(event);
        const bool tab = event == FL_KEYBOARD && Fl::event_key() == FL_Tab;
        if (handled || !tab || Fl::event_state(FL_CTRL | FL_ALT | FL_META)) {
            return handled;
        }
        // FLTK's focus cycle stops where it would wrap back into the group it is
        // leaving (the panel that holds every visible control): start it afresh,
        // first control for Tab, last for Shift+Tab.
        return take_focus();
    }

    void SetWindowClass(std::string windowClass)
    {
        windowClass_ = std::move(windowClass);
        xclass(windowClass_.c_str());
    }

private:
    // The close box, Alt+F4 and WM_DELETE_WINDOW, and FLTK's Escape, which a form ignores.
    static void CloseRequested(Fl_Widget* widget, void*)
    {
        const bool key = Fl::event() == FL_KEYBOARD || Fl::event() == FL_SHORTCUT;
        if (key && Fl::event_key() == FL_Escape) {
            return;
        }
        auto* peer = dynamic_cast<TFormWindow*>(widget);
        if (peer->Control != nullptr) {
            static_cast<TForm*>(peer->Control)->Close();
        }
    }

    std::string caption_;
    std::string iconTitle_;
    std::string windowClass_;
};

const TPropertyTable TForm::Properties{&TWinControl::Properties, formProperties};

TForm::TForm(TComponent* owner) : TWinControl(owner)
{
    SetVisible(false);
    SetParentFont(false);
    SetBounds(0, 0, 320 + DesignFrameWidth, 240 + DesignFrameHeight);
}

TForm::TForm(TComponent* owner, const TFormClass& formClass) : TForm(owner)
{
    formClass_ = &formClass;
}

void TForm::AfterConstruction()
{
    if (formClass_ == nullptr) {
        return;
    }
    const TFormClass& formClass = *std::exchange(formClass_, nullptr);
    EnsureDisplay();
    ReadFormResource(*this, formClass, ScreenPixelsPerInch());
}

TForm::~TForm()
{
    // The controls first, while the form that is their parent is still whole.
    DestroyComponents();
}

void TForm::Show()
{
    HandleNeeded();
    SetVisible(true);
}

void TForm::Close()
{
    SetVisible(false);
    if (OnClosed) {
        const std::function<void()> closed = OnClosed;   // survives the form, should the hook free it
        closed();
    }
}

void TForm::SetApplicationIdentity(std::string title, const IconPicture* icon)
{
    applicationTitle_ = std::move(title);
    applicationIcon_ = icon;
    if (HandleAllocated()) {
        UpdatePeerCaption();
    }
}

void TForm::SetClientWidth(int clientWidth)
{
    CheckExtent(clientWidth);
    TControl::SetBounds(Left(), Top(), clientWidth + DesignFrameWidth, Height());
    clientWidth_ = clientWidth;
    if (HandleAllocated()) {
        UpdatePeerBounds();
    }
}

void TForm::SetClientHeight(int clientHeight)
{
    CheckExtent(clientHeight);
    TControl::SetBounds(Left(), Top(), Width(), clientHeight + DesignFrameHeight);
    clientHeight_ = clientHeight;
    if (HandleAllocated()) {
        UpdatePeerBounds();
    }
}

void TForm::SetBounds(int left, int top, int width, int height)
{
    TControl::SetBounds(left, top, width, height);
    clientWidth_ = std::max(0, width - DesignFrameWidth);
    clientHeight_ = std::max(0, height - DesignFrameHeight);
    if (HandleAllocated()) {
        UpdatePeerBounds();
    }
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
    SetClientWidth(MulDiv(clientWidth_, multiplier, divisor));
    SetClientHeight(MulDiv(clientHeight_, multiplier, divisor));
    ScaleFont(multiplier, divisor);
    ScaleChildren(multiplier, divisor);
}

void TForm::Loaded()
{
    TWinControl::Loaded();
    if (screenPixelsPerInch_ != pixelsPerInch_) {
        ChangeScale(screenPixelsPerInch_, pixelsPerInch_);
        textHeight_ = MulDiv(textHeight_, screenPixelsPerInch_, pixelsPerInch_);
        pixelsPerInch_ = screenPixelsPerInch_;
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
        SetClientWidth(right);
        SetClientHeight(bottom);
    }
}

std::unique_ptr<TControlPeer> TForm::CreatePeer()
{
    return std::make_unique<TFormWindow>();
}

void TForm::UpdatePeerBounds()
{
    auto* window = static_cast<TFormWindow*>(Peer());
    window->resize(Left(), Top(), clientWidth_, clientHeight_);
    window->size_range(clientWidth_, clientHeight_, clientWidth_, clientHeight_);
    UpdateChildPeerBounds();
}

void TForm::UpdatePeerVisible()
{
    auto* window = static_cast<TFormWindow*>(Peer());
    if (!Visible()) {
        window->hide();
        return;
    }
    UpdatePeerCaption();
    window->SetWindowClass(applicationTitle_);   // read by the window manager at show()
    if (const IconPicture* icon = applicationIcon_) {
        const Fl_RGB_Image image = IconImage(*icon);
        window->icon(&image);   // copied
    }
    window->show();
}

void TForm::UpdatePeerCaption()
{
    // The title bar shows the caption; the taskbar and the icon the application's title.
    static_cast<TFormWindow*>(Peer())->SetTitles(ToDisplayText(Caption()), applicationTitle_);
}
