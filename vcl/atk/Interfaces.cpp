// The component, action and window interfaces of the ATK objects.
#include "vcl/atk/Interfaces.h"

#include "vcl/atk/ObjectData.h"
#include "vcl/atk/Safely.h"

#include <string>

namespace {

void GetExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType coordinates)
{
    // Stays all zero when the model has gone or the call fails.
    TRect bounds{};
    Safely(0, [&] {
        if (const TAccessible* model = ModelOf(component)) {
            bounds = model->ScreenBounds();
            // For example, a control at (300, 200) on the screen in a window whose client area
            // starts at (100, 50) reports (200, 150) for ATK_XY_WINDOW.
            const TPoint origin = CoordinateOrigin(*model, coordinates);
            bounds.X -= origin.X;
            bounds.Y -= origin.Y;
        }
        return 0;
    });
    *x = bounds.X;
    *y = bounds.Y;
    *width = bounds.W;
    *height = bounds.H;
}

gboolean GrabFocus(AtkComponent* component)
{
    return Safely(FALSE, [&] {
        TAccessible* model = ModelOf(component);
        return model != nullptr && model->GrabFocus() ? TRUE : FALSE;
    });
}

void ComponentInit(gpointer iface, gpointer)
{
    auto* component = static_cast<AtkComponentIface*>(iface);
    component->get_extents = GetExtents;
    component->grab_focus = GrabFocus;
}

gint GetActionCount(AtkAction* action)
{
    return Safely(0, [&] {
        const TAccessible* model = ModelOf(action);
        return model != nullptr ? model->ActionCount() : 0;
    });
}

gboolean DoAction(AtkAction* action, gint index)
{
    return Safely(FALSE, [&] {
        TAccessible* model = ModelOf(action);
        return model != nullptr && model->DoAction(index) ? TRUE : FALSE;
    });
}

// ATK keeps the names it is given: each action's stays for the life of the process.
const gchar* GetActionName(AtkAction* action, gint index)
{
    return Safely<const gchar*>(nullptr, [&]() -> const gchar* {
        const TAccessible* model = ModelOf(action);
        // An index outside 0 to ActionCount()-1 gets no name.
        if (model == nullptr || index < 0 || index >= model->ActionCount()) {
            return nullptr;
        }
        // Interning keeps a single copy per distinct name, so repeated calls do not keep
        // allocating.
        return g_intern_string(model->ActionName(index).c_str());
    });
}

void ActionInit(gpointer iface, gpointer)
{
    auto* action = static_cast<AtkActionIface*>(iface);
    action->get_n_actions = GetActionCount;
    action->do_action = DoAction;
    action->get_name = GetActionName;
}

// Nothing to fill in: the interface's activate and deactivate signals come with the interface
// itself.
void WindowInit(gpointer, gpointer) {}

} // namespace

void AddInterface(GType type, GType iface, GInterfaceInitFunc init)
{
    GInterfaceInfo info{};
    info.interface_init = init;
    g_type_add_interface_static(type, iface, &info);
}

TPoint CoordinateOrigin(const TAccessible& model, AtkCoordType coordinates)
{
    const TAccessible* origin = nullptr;
    if (coordinates == ATK_XY_PARENT) {
        origin = model.Parent();
    } else if (coordinates == ATK_XY_WINDOW) {
        // Climbs until the parent's parent is null, which means it stops just below the root.
        // Along application, frame, panel, edit it stops at the frame.
        for (origin = &model; origin->Parent() != nullptr && origin->Parent()->Parent() != nullptr;) {
            origin = origin->Parent();
        }
    }
    // Screen coordinates, a model with no parent, or an origin at the application all count from
    // the screen's own corner (0, 0).
    if (origin == nullptr || origin->Role() == TAccessibleRole::Application) {
        return {};
    }
    const TRect from = origin->ScreenBounds();
    return {from.X, from.Y};
}

void AddComponentInterface(GType type)
{
    AddInterface(type, ATK_TYPE_COMPONENT, ComponentInit);
}

void AddActionInterface(GType type)
{
    AddInterface(type, ATK_TYPE_ACTION, ActionInit);
}

void AddWindowInterface(GType type)
{
    AddInterface(type, ATK_TYPE_WINDOW, WindowInit);
}
