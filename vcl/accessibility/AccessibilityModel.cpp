// The accessibility model: which object each kind of control has, the tree
// they form, and the controls' changes from the hub turned into announcements.
#include "vcl/accessibility/AccessibilityModel.h"

#include "vcl/accessibility/AccessibilityHub.h"
#include "vcl/accessibility/AccessibleTree.h"
#include "vcl/accessibility/Announcements.h"
#include "vcl/accessibility/ApplicationAccessible.h"
#include "vcl/accessibility/ButtonAccessible.h"
#include "vcl/accessibility/FormAccessible.h"
#include "vcl/accessibility/TextAccessible.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Edit.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/MaskEdit.h"

#include <memory>

namespace {

class TModel final : public TAccessibleTree, public TAccessibleModel {
public:
    TAccessible& ObjectOf(TControl& control) override;
    TApplicationAccessible& Root() override;
    void Changed(TControl& control, TAccessibleChange change) override;
    void Activated(TForm& form, bool active) override { AnnounceActivation(*this, form, active); }
    void FocusMoved(TWinControl* former, TWinControl* control) override { AnnounceFocus(*this, former, control); }

private:
    std::unique_ptr<TAccessible> Make(TControl& control);
};

// The one place that knows which object each class of control has: the text
// fields', the button's and the form's add to what every control gives.
std::unique_ptr<TAccessible> TModel::Make(TControl& control)
{
    if (auto* edit = dynamic_cast<TEdit*>(&control)) {
        return std::make_unique<TEditAccessible>(*this, *edit);
    }
    if (auto* field = dynamic_cast<TMaskEdit*>(&control)) {
        return std::make_unique<TMaskEditAccessible>(*this, *field);
    }
    if (auto* button = dynamic_cast<TButton*>(&control)) {
        return std::make_unique<TButtonAccessible>(*this, *button);
    }
    if (auto* form = dynamic_cast<TForm*>(&control)) {
        return std::make_unique<TFormAccessible>(*this, *form);
    }
    return std::make_unique<TControlAccessible>(*this, control);
}

TAccessible& TModel::ObjectOf(TControl& control)
{
    if (control.AccessibleObject() == nullptr) {
        control.SetAccessibleObject(Make(control));
    }
    return *control.AccessibleObject();
}

TApplicationAccessible& TModel::Root()
{
    static TApplicationAccessible root(*this);
    return root;
}

void TModel::Changed(TControl& control, TAccessibleChange change)
{
    switch (change) {
    case TAccessibleChange::Shown: AnnounceVisibility(*this, control, true); break;
    case TAccessibleChange::Hidden: AnnounceVisibility(*this, control, false); break;
    case TAccessibleChange::Enabled: AnnounceEnabled(control); break;
    case TAccessibleChange::Renamed: AnnounceName(control); break;
    case TAccessibleChange::Text: AnnounceText(control); break;
    case TAccessibleChange::Gone: AnnounceGone(control); break;
    }
}

// No state and a trivial destructor: it is there to the end, for the controls
// that the application frees after main.
constinit TModel model;

// The model joins the hub as the program starts, wherever it is linked in:
// whoever sets a listener reads the model (a bridge starts from the root), so
// the controls' changes reach it from the first one a listener could hear.
[[maybe_unused]] const bool joined = (AttachAccessibleModel(model), true);

} // namespace

TAccessible& AccessibleOf(TControl& control)
{
    return model.ObjectOf(control);
}

TAccessible& ApplicationAccessible()
{
    return model.Root();
}
