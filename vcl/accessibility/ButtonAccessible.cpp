// TButtonAccessible: the queued click.
#include "vcl/accessibility/ButtonAccessible.h"

#include "vcl/controls/Button.h"
#include "vcl/toolkit/Toolkit.h"

TButtonAccessible::TButtonAccessible(TAccessibleTree& tree, TButton& button) : TControlAccessible(tree, button) {}

TButton& TButtonAccessible::Button() const
{
    return static_cast<TButton&>(Control());
}

std::string TButtonAccessible::ActionName(int index) const
{
    return index == 0 ? "click" : std::string();
}

bool TButtonAccessible::DoAction(int index)
{
    if (index != 0 || (States() & asEnabled) == 0) {
        return false;
    }
    // The object goes with its button: a click queued for a button gone since is dropped.
    Toolkit().Queue([alive = std::weak_ptr<char>(alive_), &button = Button()] {
        if (!alive.expired()) {
            button.Click();
        }
    });
    return true;
}
