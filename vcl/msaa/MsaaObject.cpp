// TMsaaObject: the model's roles, names, values, states, places and tree as MSAA
// tells them. Every text goes out in UTF-16; every object has a full IAccessible
// of its own, so children are returned as objects, never as simple child ids.
#include "vcl/msaa/MsaaObject.h"

#include "vcl/accessibility/Accessible.h"
#include "vcl/msaa/ChildIds.h"
#include "vcl/msaa/OleFunctions.h"
#include "vcl/win32/WideText.h"

#include <cstdlib>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace {

// The objects that readers hold, by their model object; an object leaves as its
// last reference goes or as its model object goes.
std::unordered_map<TAccessible*, TMsaaObject*>& Objects()
{
    // Holds plain pointers, not references: Of adds an entry, and Release or Disconnect, whichever
    // comes first, removes it.
    static std::unordered_map<TAccessible*, TMsaaObject*> objects;
    return objects;
}

long RoleOf(TAccessibleRole role)
{
    // Any role the switch does not name falls through to ROLE_SYSTEM_CLIENT after it.
    switch (role) {
    case TAccessibleRole::Application: return ROLE_SYSTEM_APPLICATION;
    case TAccessibleRole::Frame: return ROLE_SYSTEM_CLIENT;   // what the window's client area holds
    case TAccessibleRole::Dialog: return ROLE_SYSTEM_DIALOG;
    case TAccessibleRole::Alert: return ROLE_SYSTEM_ALERT;
    case TAccessibleRole::Panel: return ROLE_SYSTEM_PANE;
    case TAccessibleRole::Label: return ROLE_SYSTEM_STATICTEXT;
    case TAccessibleRole::Entry:
    case TAccessibleRole::Memo: return ROLE_SYSTEM_TEXT;
    case TAccessibleRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
    case TAccessibleRole::Icon: return ROLE_SYSTEM_GRAPHIC;
    }
    return ROLE_SYSTEM_CLIENT;
}

long StatesOf(TAccessibleStates states)
{
    struct TPair {
        TAccessibleState own;
        long system;
    };
    // Model states that map straight onto a system state; enabled and showing are handled below
    // the other way round, since MSAA has flags only for their absence.
    static constexpr TPair Pairs[] = {
        {asFocusable, STATE_SYSTEM_FOCUSABLE}, {asFocused, STATE_SYSTEM_FOCUSED},
        {asReadOnly, STATE_SYSTEM_READONLY},   {asDefault, STATE_SYSTEM_DEFAULT},
    };
    long result = 0;
    for (const TPair& pair : Pairs) {
        if ((states & pair.own) != 0) {
            result |= pair.system;
        }
    }
    // For example asFocusable with asShowing but without asEnabled gives STATE_SYSTEM_FOCUSABLE |
    // STATE_SYSTEM_UNAVAILABLE.
    if ((states & asEnabled) == 0) {
        result |= STATE_SYSTEM_UNAVAILABLE;
    }
    if ((states & asShowing) == 0) {
        result |= STATE_SYSTEM_INVISIBLE;
    }
    return result;
}

// The system's words for an action, as a reader speaks them in this language.
std::wstring ActionText(const std::string& action)
{
    return action == "click" ? std::wstring(L"\u62BC\u3059") : WideText(action);   // 押す
}

// What VariantInit does, without loading its library before a reader comes.
void Empty(VARIANT* variant)
{
    // Only vt is set, which is all VT_EMPTY needs; callers fill the value fields when they answer.
    variant->vt = VT_EMPTY;
}

bool Contains(const TRect& r, long x, long y)
{
    // Half-open: the left and top edges belong to r, the right and bottom do not, so a rectangle
    // at X 10 with W 5 holds x from 10 to 14.
    return x >= r.X && y >= r.Y && x < r.X + r.W && y < r.Y + r.H;
}

// object as a VARIANT, the way child names it: itself, or its own IAccessible.
void Answer(VARIANT* result, TAccessible* object, const TAccessible* self)
{
    // The object that was asked goes out as CHILDID_SELF; any other object goes as a VT_DISPATCH
    // carrying the reference that Of added.
    if (object == self) {
        result->vt = VT_I4;
        result->lVal = CHILDID_SELF;
    } else {
        result->vt = VT_DISPATCH;
        result->pdispVal = TMsaaObject::Of(*object);
    }
}

TAccessible* Focused(TAccessible& object)
{
    // Depth first, the object before its children and children in order, so the first focused
    // object met is the answer.
    if ((object.States() & asFocused) != 0) {
        return &object;
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        if (TAccessible* found = Focused(*object.Child(i))) {
            return found;
        }
    }
    return nullptr;
}

// object where it lies below ancestor, else null.
TAccessible* Within(TAccessible* object, const TAccessible& ancestor)
{
    // Starts from object's parent, so an object is never within itself; a null object gives null.
    for (TAccessible* above = object != nullptr ? object->Parent() : nullptr; above != nullptr; above = above->Parent()) {
        if (above == &ancestor) {
            return object;
        }
    }
    return nullptr;
}

TAccessible* Hit(TAccessible& object, long x, long y)
{
    for (int i = 0; i < object.ChildCount(); ++i) {
        TAccessible& child = *object.Child(i);
        // Descends into the first shown child whose bounds hold the point, so earlier children win
        // where bounds overlap; with no such child the object itself is the hit.
        if ((child.States() & asShowing) != 0 && Contains(child.ScreenBounds(), x, y)) {
            return Hit(child, x, y);
        }
    }
    return &object;
}

// How far other lies beyond from in direction, wholly past the edge that
// faces it: first the gap across that edge, then the offset of the centres
// along it; none where other is not wholly beyond.
std::optional<std::pair<long, long>> Beyond(const TRect& from, const TRect& other, long direction)
{
    // along is the offset of the centres on the axis across the direction: horizontal for up and
    // down, vertical for left and right.
    const long along = direction == NAVDIR_UP || direction == NAVDIR_DOWN
                             ? std::labs((other.X + other.W / 2) - (from.X + from.W / 2))
                             : std::labs((other.Y + other.H / 2) - (from.Y + from.H / 2));
    // For any other direction gap stays -1, and the answer is none.
    long gap = -1;
    switch (direction) {
    case NAVDIR_UP: gap = from.Y - (other.Y + other.H); break;
    case NAVDIR_DOWN: gap = other.Y - (from.Y + from.H); break;
    case NAVDIR_LEFT: gap = from.X - (other.X + other.W); break;
    case NAVDIR_RIGHT: gap = other.X - (from.X + from.W); break;
    }
    // Touching edges give gap 0 and still count as beyond: from at Y 100 with H 20 and other at Y
    // 130, going down, gives gap 130 - 120 = 10.
    return gap >= 0 ? std::optional(std::pair(gap, along)) : std::nullopt;
}

// The child of parent nearest to its sibling from on the screen in direction,
// among those shown.
TAccessible* Neighbour(const TAccessible& parent, TAccessible& from, long direction)
{
    TAccessible* nearest = nullptr;
    std::pair<long, long> best{};
    for (int i = 0; i < parent.ChildCount(); ++i) {
        TAccessible* other = parent.Child(i);
        if (other == &from || (other->States() & asShowing) == 0) {
            continue;
        }
        std::optional<std::pair<long, long>> distance = Beyond(from.ScreenBounds(), other->ScreenBounds(), direction);
        // Pairs compare by gap first, then by along: the nearest row or column wins, then the
        // best-aligned centre, and on a full tie the earlier child stays.
        if (distance && (nearest == nullptr || *distance < best)) {
            nearest = other;
            best = *distance;
        }
    }
    return nearest;
}

}   // namespace

TMsaaObject* TMsaaObject::Of(TAccessible& object)
{
    // One TMsaaObject per model object: the first call makes it with the single reference the
    // constructor counts, and later calls add one, so every caller owns a reference to release.
    auto [place, made] = Objects().try_emplace(&object, nullptr);
    if (made) {
        place->second = new TMsaaObject(object);
    } else {
        place->second->AddRef();
    }
    return place->second;
}

void TMsaaObject::Disconnect(TAccessible* object)
{
    auto place = Objects().find(object);
    if (place != Objects().end()) {
        // The COM object lives on while readers hold it, but with object_ null every call answers
        // CO_E_OBJNOTCONNECTED and its Release leaves the map alone.
        place->second->object_ = nullptr;
        Objects().erase(place);
    }
}

HRESULT TMsaaObject::QueryInterface(REFIID iid, void** result)
{
    if (result == nullptr) {
        return E_POINTER;
    }
    // All three interfaces yield the same pointer, since IAccessible derives from IDispatch and
    // IDispatch from IUnknown.
    if (iid == __uuidof(IUnknown) || iid == __uuidof(IDispatch) || iid == __uuidof(IAccessible)) {
        *result = static_cast<IAccessible*>(this);
        AddRef();
        return S_OK;
    }
    *result = nullptr;
    return E_NOINTERFACE;
}

ULONG TMsaaObject::AddRef()
{
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG TMsaaObject::Release()
{
    // At zero the map entry is removed before deletion while the object is still connected, so Of
    // can never hand out a deleted object.
    LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
        if (object_ != nullptr) {
            Objects().erase(object_);
        }
        delete this;
    }
    return static_cast<ULONG>(left);
}

HRESULT TMsaaObject::GetTypeInfoCount(UINT* count)
{
    *count = 0;
    return S_OK;
}

TAccessible* TMsaaObject::Resolve(const VARIANT& child) const
{
    // Only VT_I4 ids are taken; a disconnected object resolves nothing, which lets Unresolved tell
    // the two failures apart.
    if (object_ == nullptr || child.vt != VT_I4) {
        return nullptr;
    }
    if (child.lVal == CHILDID_SELF) {
        return object_;
    }
    // Negative ids come from ChildIds and must name an object below this one; an id given for an
    // object under another form resolves to null here.
    if (child.lVal < 0) {
        return Within(ObjectOfChildId(child.lVal), *object_);
    }
    // Positive ids are places from 1: with 3 children, 1 to 3 name Child(0) to Child(2), and 4
    // names none.
    return child.lVal >= 1 && child.lVal <= object_->ChildCount() ? object_->Child(child.lVal - 1) : nullptr;
}

template <class Read>
HRESULT TMsaaObject::Text(const VARIANT& child, BSTR* result, Read read) const
{
    *result = nullptr;
    TAccessible* object = Resolve(child);
    if (object == nullptr) {
        return Unresolved();
    }
    std::wstring text = read(*object);
    // An empty text gives S_FALSE with a null BSTR, so the reader sees no property rather than an
    // empty string.
    if (text.empty()) {
        return S_FALSE;
    }
    *result = OleFunctions()->SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *result != nullptr ? S_OK : E_OUTOFMEMORY;
}

HRESULT TMsaaObject::get_accParent(IDispatch** parent)
{
    *parent = nullptr;
    if (object_ == nullptr) {
        return CO_E_OBJNOTCONNECTED;
    }
    // Set only on a window's client object, by ServeAsClientOf; the system's own object of the
    // window becomes the parent.
    if (window_ != nullptr) {
        return OleFunctions()->CreateStdAccessibleObject(window_, OBJID_WINDOW, __uuidof(IDispatch),
                                                         reinterpret_cast<void**>(parent));
    }
    TAccessible* own = object_->Parent();
    // The model's root has no parent to give, so the answer is S_FALSE with a null pointer.
    if (own == nullptr) {
        return S_FALSE;
    }
    *parent = Of(*own);
    return S_OK;
}

HRESULT TMsaaObject::get_accChildCount(long* count)
{
    *count = 0;
    if (object_ == nullptr) {
        return CO_E_OBJNOTCONNECTED;
    }
    *count = object_->ChildCount();
    return S_OK;
}

HRESULT TMsaaObject::get_accChild(VARIANT child, IDispatch** result)
{
    *result = nullptr;
    TAccessible* object = Resolve(child);
    if (object == nullptr) {
        return Unresolved();
    }
    *result = Of(*object);
    return S_OK;
}

HRESULT TMsaaObject::get_accName(VARIANT child, BSTR* name)
{
    return Text(child, name, [](TAccessible& object) { return WideText(object.Name()); });
}

HRESULT TMsaaObject::get_accValue(VARIANT child, BSTR* value)
{
    return Text(child, value, [](TAccessible& object) {
        TAccessibleRole role = object.Role();
        // Only the two text field roles have a value; every other role gives an empty text and so
        // S_FALSE.
        bool field = role == TAccessibleRole::Entry || role == TAccessibleRole::Memo;
        return field ? WideText(object.Text()) : std::wstring();
    });
}

HRESULT TMsaaObject::get_accDescription(VARIANT child, BSTR* description)
{
    return Text(child, description, [](TAccessible&) { return std::wstring(); });
}

HRESULT TMsaaObject::get_accHelp(VARIANT child, BSTR* help)
{
    return Text(child, help, [](TAccessible&) { return std::wstring(); });
}

HRESULT TMsaaObject::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return Text(child, shortcut, [](TAccessible&) { return std::wstring(); });
}

HRESULT TMsaaObject::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return Text(child, action, [](TAccessible& object) {
        // Only action 0 is named, the same one accDoDefaultAction runs.
        return object.ActionCount() > 0 ? ActionText(object.ActionName(0)) : std::wstring();
    });
}

HRESULT TMsaaObject::get_accRole(VARIANT child, VARIANT* role)
{
    Empty(role);
    TAccessible* object = Resolve(child);
    if (object == nullptr) {
        return Unresolved();
    }
    role->vt = VT_I4;
    role->lVal = RoleOf(object->Role());
    return S_OK;
}

HRESULT TMsaaObject::get_accState(VARIANT child, VARIANT* state)
{
    Empty(state);
    TAccessible* object = Resolve(child);
    if (object == nullptr) {
        return Unresolved();
    }
    state->vt = VT_I4;
    state->lVal = StatesOf(object->States());
    return S_OK;
}

HRESULT TMsaaObject::get_accFocus(VARIANT* focus)
{
    Empty(focus);
    if (object_ == nullptr) {
        return CO_E_OBJNOTCONNECTED;
    }
    // Searches this object's whole subtree, the object itself included.
    TAccessible* found = Focused(*object_);
    if (found == nullptr) {
        return S_FALSE;
    }
    Answer(focus, found, object_);
    return S_OK;
}

HRESULT TMsaaObject::get_accSelection(VARIANT* selection)
{
    Empty(selection);
    // No object has a selection to tell, so a connected object always answers S_FALSE.
    return object_ == nullptr ? CO_E_OBJNOTCONNECTED : S_FALSE;
}

HRESULT TMsaaObject::accLocation(long* x, long* y, long* w, long* h, VARIANT child)
{
    *x = *y = *w = *h = 0;
    TAccessible* object = Resolve(child);
    if (object == nullptr) {
        return Unresolved();
    }
    TRect bounds = object->ScreenBounds();
    *x = bounds.X;
    *y = bounds.Y;
    *w = bounds.W;
    *h = bounds.H;
    return S_OK;
}

HRESULT TMsaaObject::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    Empty(end);
    TAccessible* from = Resolve(start);
    if (from == nullptr) {
        return Unresolved();
    }
    TAccessible* to = nullptr;
    // Beside a window's client are the window's own parts, which the system's
    // object of the window tells, never the model's other windows.
    TAccessible* parent = window_ != nullptr && from == object_ ? nullptr : from->Parent();
    // from's own place and child count; the place is used only where parent is set.
    int index = from->IndexInParent();
    int count = from->ChildCount();
    switch (direction) {
    case NAVDIR_FIRSTCHILD: to = count > 0 ? from->Child(0) : nullptr; break;
    case NAVDIR_LASTCHILD: to = count > 0 ? from->Child(count - 1) : nullptr; break;
    case NAVDIR_NEXT:
        // Next and previous stay among the same parent's children, and past either end the answer
        // is S_FALSE.
        to = parent != nullptr && index + 1 < parent->ChildCount() ? parent->Child(index + 1) : nullptr;
        break;
    case NAVDIR_PREVIOUS: to = parent != nullptr && index > 0 ? parent->Child(index - 1) : nullptr; break;
    case NAVDIR_UP:
    case NAVDIR_DOWN:
    case NAVDIR_LEFT:
    case NAVDIR_RIGHT: to = parent != nullptr ? Neighbour(*parent, *from, direction) : nullptr; break;
    default: return E_INVALIDARG;
    }
    if (to == nullptr) {
        return S_FALSE;
    }
    // With self null, every target goes out as an IDispatch, never as CHILDID_SELF.
    Answer(end, to, nullptr);
    return S_OK;
}

HRESULT TMsaaObject::accHitTest(long x, long y, VARIANT* child)
{
    Empty(child);
    if (object_ == nullptr) {
        return CO_E_OBJNOTCONNECTED;
    }
    // A point outside this object's own bounds hits nothing; inside, Hit answers the deepest shown
    // descendant there, or the object itself.
    if (!Contains(object_->ScreenBounds(), x, y)) {
        return S_FALSE;
    }
    Answer(child, Hit(*object_, x, y), object_);
    return S_OK;
}
