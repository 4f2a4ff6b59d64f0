// TFormAccessible and the application's object above the forms.
#include "vcl/accessibility/FormAccessible.h"

#include "vcl/controls/Application.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Screen.h"

#include <vector>

namespace {

// The application: named by its title, with the shown forms as its children.
class TApplicationAccessible final : public TAccessible {
public:
    TAccessibleRole Role() const override { return TAccessibleRole::Application; }
    std::string Name() const override { return Application->DisplayTitle(); }
    TAccessibleStates States() const override { return asEnabled | asVisible | asShowing; }
    TAccessible* Parent() const override { return nullptr; }
    int ChildCount() const override { return static_cast<int>(ShownForms().size()); }
    TAccessible* Child(int index) const override
    {
        const std::vector<TForm*> shown = ShownForms();
        if (index < 0 || index >= static_cast<int>(shown.size())) {
            return nullptr;
        }
        return &shown[static_cast<std::size_t>(index)]->Accessible();
    }
    TRect ScreenBounds() const override { return {}; }

private:
    static std::vector<TForm*> ShownForms()
    {
        std::vector<TForm*> shown;
        for (int i = 0; i < Screen->FormCount(); ++i) {
            if (Screen->Forms(i)->Visible()) {
                shown.push_back(Screen->Forms(i));
            }
        }
        return shown;
    }
};

} // namespace

TAccessible& ApplicationAccessible()
{
    static TApplicationAccessible application;
    return application;
}

TFormAccessible::TFormAccessible(TForm& form, bool messageBox)
    : TControlAccessible(form, TAccessibleRole::Frame), messageBox_(messageBox)
{
}

TForm& TFormAccessible::Form() const
{
    return static_cast<TForm&>(Control());
}

TAccessibleRole TFormAccessible::Role() const
{
    if (messageBox_) {
        return TAccessibleRole::Alert;
    }
    return Form().Modal() ? TAccessibleRole::Dialog : TAccessibleRole::Frame;
}

std::string TFormAccessible::Name() const
{
    return Form().WindowCaption();
}

TAccessibleStates TFormAccessible::States() const
{
    TAccessibleStates states = TControlAccessible::States();
    if (Form().Active()) {
        states |= asActive;
    }
    if (Form().Modal()) {
        states |= asModal;
    }
    return states;
}

TRect TFormAccessible::ScreenBounds() const
{
    const TPoint origin = Form().ClientOrigin();
    return {origin.X, origin.Y, Form().ClientWidth(), Form().ClientHeight()};
}
