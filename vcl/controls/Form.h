// TForm: a top-level window; a derived form builds itself and its controls from
// its form resource.
#pragma once

// The published fields and handlers that the resource names are listed in the
// TFormClass that a derived form hands to TForm: C++ cannot look them up by name.

#include "vcl/controls/WinControl.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>

class TForm;

// A published event handler: "Button1Click" and the member function it names.
using TFormMethod = void (TForm::*)(TObject* Sender);
struct TPublishedMethod {
    std::string_view Name;
    TFormMethod Method;
};

// A published field: the component name it takes and how to store that component
// in it. Bind returns false for a component of a class the field cannot hold.
using TFieldBinder = bool (*)(TForm& form, TComponent* component);
struct TPublishedField {
    std::string_view Name;
    TFieldBinder Bind;
};

// Where a form goes as it shows: where its Left and Top put it, or with its
// frame in the middle of the work area of the screen it is on.
enum TPosition { poDesigned, poScreenCenter };

struct TFormClass {
    std::string_view ClassName;    // "TForm1"; its resource is "TFORM1", type RCData
    std::span<const TPublishedField> Fields;
    std::span<const TPublishedMethod> Methods;
};

class TForm : public TWinControl {
public:
    // An empty form with no resource.
    explicit TForm(TComponent* owner);
    ~TForm() override;

    // HandleNeeded() (inherited) makes the window, hidden, with all its controls.
    // Shows the window: the caption in its title bar (the application's title and
    // icon are the toolkit's, for every window), the focus on the first control
    // in tab order.
    void Show();
    // The form class whose resource builds this form (its controls, its
    // properties, the fields of the derived form and its handlers), or null for
    // a form built in code. The application reads the resource once the whole
    // object exists (CreateForm), so that the derived form's fields,
    // initialisers and all, are there to be bound.
    const TFormClass* FormClass() const { return formClass_; }
    // Hides the window and runs OnClosed. Never refused.
    void Close();
    // Shows the window modal for the program's other windows and returns once it
    // is closed, or as soon as abandoned() (asked after every message) says it is
    // no longer wanted. It belongs to the window that was active, which is active
    // again afterwards.
    void ShowModal(const std::function<bool()>& abandoned);
    // Run once the form has closed; the application's hook on its main form,
    // whose closing ends the application.
    std::function<void()> OnClosed;

    // The client area: Width and Height less the frame of the window where the
    // form was designed, which the peer is told as the window's inner size.
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int clientWidth);
    void SetClientHeight(int clientHeight);

    TPosition Position() const { return position_; }
    void SetPosition(TPosition position) { position_ = position; }

    // With AutoSize the client area is just large enough for the visible controls.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize);
    // The resolution the form was designed at; its layout is scaled from it to the screen's.
    int PixelsPerInch() const { return pixelsPerInch_; }
    void SetPixelsPerInch(int pixelsPerInch);
    int TextHeight() const { return textHeight_; }
    void SetTextHeight(int textHeight);
    // The resolution that Loaded() scales the layout to: the screen's, which the
    // form reader sets before the loading phase.
    void SetScreenPixelsPerInch(int screenPixelsPerInch) { screenPixelsPerInch_ = screenPixelsPerInch; }

    // Scales the client area, the controls and the fonts, but not the window's place on the screen.
    bool AcceptsControls() const override { return true; }
    void ChangeScale(int multiplier, int divisor) override;
    void Loaded() override;

    static const TPropertyTable Properties;
    const TPropertyTable& PublishedProperties() const override { return Properties; }

    // From the toolkit: the close box, the window manager's close, Alt+F4.
    void CloseRequested() { Close(); }
    // From the toolkit: the window has gone over to a screen of another
    // resolution, where the system puts it at left, top. The layout follows,
    // scaled as it was to the first screen.
    void ScreenPixelsPerInchChanged(int screenPixelsPerInch, int left, int top);
    // A key that the focused control did not use: Enter clicks the default
    // button, Escape the cancel button. True where the form used it.
    virtual bool DialogKey(TKeyCode key, TShiftState shift);

    // Whether the window is the one the user works in now; the toolkit tells
    // when that changes, and OnActivate or OnDeactivate runs.
    bool Active() const { return active_; }
    void WindowActivated(bool active);
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    // The control that has, or last had, the keyboard focus in this form, and
    // the toolkit's word that the focus went to another one (or none).
    TWinControl* ActiveControl() const { return activeControl_; }
    void SetFocusedControl(TWinControl* control);
    // Whether the form is shown by ShowModal now.
    bool Modal() const { return modal_; }
    // Where the client area's top left corner is on the screen.
    TPoint ClientOrigin() const;

    // A frame, or a dialog while modal; named by its title bar; active, modal.
    TAccessibleRole AccessibleRole() const override;
    std::string AccessibleName() const override { return WindowCaption(); }
    TAccessibleStates AccessibleStates() const override;

protected:
    // A form that the resource of formClass builds, scaled to the screen.
    TForm(TComponent* owner, const TFormClass& formClass);

    // The title bar's text, in UTF-8: the caption.
    virtual std::string WindowCaption() const;

    // The active control, while the window is the active one.
    const TWinControl* KeyboardFocus() const override { return active_ ? activeControl_ : nullptr; }
    // A control of the form goes away: it is forgotten without a word, as
    // nothing may ask it anything any more.
    void ComponentRemoved(const TComponent* component) override;

    TPeerPtr<TControlPeer> CreatePeer() override;
    void UpdatePeerBounds() override;
    void UpdatePeerVisible() override;
    void UpdatePeerCaption() override;

private:
    friend class TScreen;           // which chains the forms through nextForm_

    void CentreOnScreen();
    void SetClientSize(int clientWidth, int clientHeight);
    void ScaleTo(int screenPixelsPerInch);
    void FitToControls();
    TWindowPeer& WindowPeer() const;

    const TFormClass* formClass_ = nullptr;
    bool autoSize_ = false;
    TPosition position_ = poDesigned;
    int pixelsPerInch_ = 96;
    int textHeight_ = 12;
    int screenPixelsPerInch_ = 96;
    // While the layout follows a new resolution: the window waits for its final place and size.
    bool rescaling_ = false;
    bool active_ = false;
    bool modal_ = false;
    TWinControl* activeControl_ = nullptr;
    TForm* nextForm_ = nullptr;
};

// The form that control is on (itself, for a form), or null.
TForm* GetParentForm(TControl& control);
const TForm* GetParentForm(const TControl& control);

namespace detail {

template <class>
struct TFieldTraits;

template <class Form, class Component>
struct TFieldTraits<Component* Form::*> {
    using FormType = Form;
    using ComponentType = Component;
};

template <auto Field>
bool BindField(TForm& form, TComponent* component)
{
    using Traits = TFieldTraits<decltype(Field)>;
    auto* typed = dynamic_cast<typename Traits::ComponentType*>(component);
    if (component != nullptr && typed == nullptr) {
        return false;
    }
    static_cast<typename Traits::FormType&>(form).*Field = typed;
    return true;
}

} // namespace detail

// Entries of a form's published tables:
//     PublishedField<&TForm1::Button1>("Button1"), PublishedMethod("Button1Click", &TForm1::Button1Click)
template <auto Field>
constexpr TPublishedField PublishedField(std::string_view name)
{
    return {name, &detail::BindField<Field>};
}

template <class Form>
constexpr TPublishedMethod PublishedMethod(std::string_view name, void (Form::*method)(TObject*))
{
    return {name, static_cast<TFormMethod>(method)};
}
