// TApplicationAccessible: the application as assistive technology sees it, the
// root of the tree: named by the application's title, with the shown forms as
// its children. It reads the application and the screen as any program would.
#pragma once

#include "vcl/accessibility/Accessible.h"

#include <vector>

class TAccessibleTree;
class TControl;
class TForm;

class TApplicationAccessible final : public TAccessible {
public:
    explicit TApplicationAccessible(TAccessibleTree& tree) : tree_(tree) {}

    TAccessibleRole Role() const override { return TAccessibleRole::Application; }
    std::string Name() const override;
    TAccessibleStates States() const override { return asEnabled | asVisible | asShowing; }
    TAccessible* Parent() const override { return nullptr; }
    int ChildCount() const override;
    TAccessible* Child(int index) const override;
    TRect ScreenBounds() const override { return {}; }

    // The place that form has, or would have once shown, among the children;
    // -1 for a control that is no form of the screen.
    int PlaceOf(const TControl& form) const;

private:
    static std::vector<TForm*> ShownForms();

    TAccessibleTree& tree_;
};
