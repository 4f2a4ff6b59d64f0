// TApplicationAccessible: the application's title and its shown forms.
#include "vcl/accessibility/ApplicationAccessible.h"

#include "vcl/accessibility/AccessibleTree.h"
#include "vcl/controls/Application.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Screen.h"

std::string TApplicationAccessible::Name() const
{
    return Application->DisplayTitle();
}

// Screen order, visible forms only; rebuilt on each call, so the count and the indices match the
// screen as it is at that call.
std::vector<TForm*> TApplicationAccessible::ShownForms()
{
    std::vector<TForm*> shown;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        if (Screen->Forms(i)->Visible()) {
            shown.push_back(Screen->Forms(i));
        }
    }
    return shown;
}

int TApplicationAccessible::ChildCount() const
{
    return static_cast<int>(ShownForms().size());
}

TAccessible* TApplicationAccessible::Child(int index) const
{
    const std::vector<TForm*> shown = ShownForms();
    if (index < 0 || index >= static_cast<int>(shown.size())) {
        return nullptr;
    }
    // The form's object is made on first use through the tree.
    return &tree_.ObjectOf(*shown[static_cast<std::size_t>(index)]);
}

int TApplicationAccessible::PlaceOf(const TControl& form) const
{
    // Counts the visible forms before form in screen order, so a hidden form gets the place it
    // would take once shown; -1 when form is not in the screen's list.
    int place = 0;
    for (int i = 0; i < Screen->FormCount(); ++i) {
        const TForm* other = Screen->Forms(i);
        if (other == &form) {
            return place;
        }
        place += other->Visible() ? 1 : 0;
    }
    return -1;
}
