// The ATK object types: the AtkObject's own answers (role, name, states,
// relations, tree) and the component interface, from the model.
#include "vcl/atk/AccessibleObject.h"

#include "vcl/atk/Interfaces.h"
#include "vcl/atk/ObjectData.h"
#include "vcl/atk/Safely.h"

#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The class structure adds nothing to AtkObjectClass; its size is the class_size given to the base
// type and to each type derived from it.
struct TAtkAccessibleClass {
    AtkObjectClass parent;
};

// AtkObject's class, taken in ClassInit; Finalize chains to it after deleting the object's data.
GObjectClass* parentClass = nullptr;
// One ATK object per model: AtkObjectOf adds the entry and the map holds the reference that
// g_object_new returned, until Forget drops both.
std::unordered_map<TAccessible*, AtkObject*> objects;

// Any role not listed here falls through to ATK_ROLE_UNKNOWN.
AtkRole RoleOf(TAccessibleRole role)
{
    switch (role) {
    case TAccessibleRole::Application: return ATK_ROLE_APPLICATION;
    case TAccessibleRole::Frame: return ATK_ROLE_FRAME;
    case TAccessibleRole::Dialog: return ATK_ROLE_DIALOG;
    case TAccessibleRole::Alert: return ATK_ROLE_ALERT;
    case TAccessibleRole::Panel: return ATK_ROLE_PANEL;
    case TAccessibleRole::Label: return ATK_ROLE_LABEL;
    case TAccessibleRole::Entry: return ATK_ROLE_ENTRY;
    case TAccessibleRole::PushButton: return ATK_ROLE_PUSH_BUTTON;
    case TAccessibleRole::Icon: return ATK_ROLE_ICON;
    case TAccessibleRole::Memo: return ATK_ROLE_TEXT;
    }
    return ATK_ROLE_UNKNOWN;
}

// Each callback runs inside Safely with a fallback, so an object whose model has gone, or a call
// that fails, yields the neutral answer instead of reaching the model.
AtkRole GetRole(AtkObject* object)
{
    return Safely(ATK_ROLE_UNKNOWN, [&] {
        const TAccessible* model = ModelOf(object);
        return model != nullptr ? RoleOf(model->Role()) : ATK_ROLE_UNKNOWN;
    });
}

const gchar* GetName(AtkObject* object)
{
    return Safely<const gchar*>(nullptr, [&]() -> const gchar* {
        TObjectData& data = DataOf(object);
        if (data.model == nullptr) {
            return nullptr;
        }
        // Kept in the object's data because ATK holds on to the returned pointer; it stays valid
        // until the next GetName on the same object or until finalize.
        data.name = data.model->Name();
        return data.name.c_str();
    });
}

AtkObject* GetParent(AtkObject* object)
{
    // Returns the parent's ATK object without adding a reference, making it on first use.
    return Safely<AtkObject*>(nullptr, [&]() -> AtkObject* {
        const TAccessible* model = ModelOf(object);
        return model != nullptr && model->Parent() != nullptr ? AtkObjectOf(model->Parent()) : nullptr;
    });
}

gint GetChildCount(AtkObject* object)
{
    return Safely(0, [&] {
        const TAccessible* model = ModelOf(object);
        return model != nullptr ? model->ChildCount() : 0;
    });
}

AtkObject* RefChild(AtkObject* object, gint index)
{
    return Safely<AtkObject*>(nullptr, [&]() -> AtkObject* {
        const TAccessible* model = ModelOf(object);
        TAccessible* child = model != nullptr ? model->Child(index) : nullptr;
        // ref_child must hand out a reference of its own; the map keeps the one it already holds.
        return child != nullptr ? ATK_OBJECT(g_object_ref(AtkObjectOf(child))) : nullptr;
    });
}

gint GetIndexInParent(AtkObject* object)
{
    return Safely(-1, [&] {
        const TAccessible* model = ModelOf(object);
        return model != nullptr ? model->IndexInParent() : -1;
    });
}

AtkStateSet* RefStateSet(AtkObject* object)
{
    // Made outside Safely, so the caller gets a set even when the model throws. A gone model's set
    // holds only DEFUNCT.
    AtkStateSet* set = atk_state_set_new();
    Safely(0, [&] {
        const TAccessible* model = ModelOf(object);
        if (model == nullptr) {
            atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
            return 0;
        }
        const TAccessibleStates states = model->States();
        for (const TAccessibleState state : AllStates) {
            if ((states & state) != 0) {
                // One model state may stand for several ATK states: asEnabled adds both ENABLED
                // and SENSITIVE.
                for (const AtkStateType type : AtkStatesOf(state)) {
                    atk_state_set_add_state(set, type);
                }
            }
        }
        return 0;
    });
    return set;
}

AtkRelationSet* RefRelationSet(AtkObject* object)
{
    AtkRelationSet* set = atk_relation_set_new();
    Safely(0, [&] {
        const TAccessible* model = ModelOf(object);
        if (model == nullptr) {
            return 0;
        }
        // Only these two relation kinds are reported. A kind with no related objects adds no
        // relation at all.
        const std::pair<TAccessibleRelation, AtkRelationType> kinds[] = {
            {TAccessibleRelation::LabelFor, ATK_RELATION_LABEL_FOR},
            {TAccessibleRelation::LabelledBy, ATK_RELATION_LABELLED_BY},
        };
        for (const auto& [relation, type] : kinds) {
            std::vector<AtkObject*> targets;
            for (TAccessible* related : model->Related(relation)) {
                targets.push_back(AtkObjectOf(related));
            }
            if (!targets.empty()) {
                AtkRelation* made = atk_relation_new(targets.data(), static_cast<gint>(targets.size()), type);
                atk_relation_set_add(set, made);
                // The set takes its own reference to the relation, so the one from
                // atk_relation_new is released here.
                g_object_unref(made);
            }
        }
        return 0;
    });
    return set;
}

void Finalize(GObject* object)
{
    // Frees the TObjectData that InstanceInit allocated, before the parent class finishes the
    // object.
    delete static_cast<TAtkAccessible*>(static_cast<gpointer>(object))->data;
    parentClass->finalize(object);
}

void ClassInit(gpointer klass, gpointer)
{
    // Runs only for the base type. The derived types are registered without class_init and inherit
    // these entries through the copied class structure.
    parentClass = G_OBJECT_CLASS(g_type_class_peek_parent(klass));
    G_OBJECT_CLASS(klass)->finalize = Finalize;
    AtkObjectClass* atkClass = ATK_OBJECT_CLASS(klass);
    atkClass->get_role = GetRole;
    atkClass->get_name = GetName;
    atkClass->get_parent = GetParent;
    atkClass->get_n_children = GetChildCount;
    atkClass->ref_child = RefChild;
    atkClass->get_index_in_parent = GetIndexInParent;
    atkClass->ref_state_set = RefStateSet;
    atkClass->ref_relation_set = RefRelationSet;
}

void InstanceInit(GTypeInstance* instance, gpointer)
{
    // Runs for every instance of the base type and of each derived type, so DataOf never meets an
    // object without data.
    static_cast<TAtkAccessible*>(static_cast<gpointer>(instance))->data = new TObjectData;
}

// The kinds of object, by the interfaces they add to the component's.
enum class TKind { Plain, Text, Action, Window };

GType BaseType()
{
    // Registered once, on the first call, together with the component interface that every type
    // inherits.
    static const GType type = [] {
        GTypeInfo info{};
        info.class_size = sizeof(TAtkAccessibleClass);
        info.class_init = ClassInit;
        info.instance_size = sizeof(TAtkAccessible);
        info.instance_init = InstanceInit;
        const GType made = g_type_register_static(ATK_TYPE_OBJECT, "Hex2asciiAccessible", &info, GTypeFlags(0));
        AddComponentInterface(made);
        return made;
    }();
    return type;
}

GType DerivedType(const char* name, void (*addInterfaces)(GType))
{
    GTypeInfo info{};
    info.class_size = sizeof(TAtkAccessibleClass);
    info.instance_size = sizeof(TAtkAccessible);
    // Each derived type keeps the base's sizes and adds only the interfaces its kind needs.
    const GType made = g_type_register_static(BaseType(), name, &info, GTypeFlags(0));
    addInterfaces(made);
    return made;
}

GType TypeOf(TKind kind)
{
    // The first call registers all three derived types, whatever kind was asked for.
    static const GType text = DerivedType("Hex2asciiText", AddTextInterfaces);
    static const GType action = DerivedType("Hex2asciiAction", AddActionInterface);
    static const GType window = DerivedType("Hex2asciiWindow", AddWindowInterface);
    switch (kind) {
    case TKind::Text: return text;
    case TKind::Action: return action;
    case TKind::Window: return window;
    case TKind::Plain: break;
    }
    return BaseType();
}

TKind KindOf(const TAccessible& model)
{
    // Text takes precedence over actions: a model that has both gets the text type and no action
    // interface. Only frames, dialogs and alerts without text or actions get the window type.
    if (model.HasText()) {
        return TKind::Text;
    }
    if (model.ActionCount() > 0) {
        return TKind::Action;
    }
    const TAccessibleRole role = model.Role();
    const bool window = role == TAccessibleRole::Frame || role == TAccessibleRole::Dialog || role == TAccessibleRole::Alert;
    return window ? TKind::Window : TKind::Plain;
}

} // namespace

std::vector<AtkStateType> AtkStatesOf(TAccessibleState state)
{
    switch (state) {
    case asEnabled: return {ATK_STATE_ENABLED, ATK_STATE_SENSITIVE};
    case asVisible: return {ATK_STATE_VISIBLE};
    case asShowing: return {ATK_STATE_SHOWING};
    case asFocusable: return {ATK_STATE_FOCUSABLE};
    case asFocused: return {ATK_STATE_FOCUSED};
    case asActive: return {ATK_STATE_ACTIVE};
    case asModal: return {ATK_STATE_MODAL};
    case asEditable: return {ATK_STATE_EDITABLE};
    case asReadOnly: return {ATK_STATE_READ_ONLY};
    case asSingleLine: return {ATK_STATE_SINGLE_LINE};
    case asMultiLine: return {ATK_STATE_MULTI_LINE};
    case asSelectableText: return {ATK_STATE_SELECTABLE_TEXT};
    case asDefault: return {ATK_STATE_DEFAULT};
    }
    // Any state not listed maps to no ATK state.
    return {};
}

void RegisterAccessibleTypes()
{
    for (const TKind kind : {TKind::Plain, TKind::Text, TKind::Action, TKind::Window}) {
        // Taking a class reference and releasing it makes GLib initialize each class and its
        // interfaces, so their signals exist before any object does.
        g_type_class_unref(g_type_class_ref(TypeOf(kind)));
    }
}

AtkObject* AtkObjectOf(TAccessible* model)
{
    if (const auto found = objects.find(model); found != objects.end()) {
        return found->second;
    }
    // The type is fixed when the object is made, so later changes to the model's text or actions
    // do not change its interfaces. model must not be null.
    auto* object = ATK_OBJECT(g_object_new(TypeOf(KindOf(*model)), nullptr));
    DataOf(object).model = model;
    objects.emplace(model, object);
    return object;
}

void Forget(TAccessible* model)
{
    const auto found = objects.find(model);
    // A model that never had an object is ignored.
    if (found == objects.end()) {
        return;
    }
    AtkObject* object = found->second;
    objects.erase(found);
    // The model is cleared before the notification, so any handler that queries the object already
    // gets the defunct answers; the unref releases only the map's reference.
    DataOf(object).model = nullptr;
    atk_object_notify_state_change(object, ATK_STATE_DEFUNCT, TRUE);
    g_object_unref(object);
}
