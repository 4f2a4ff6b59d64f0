// The WinEvents of each model event, and the form and child id they name.
#include "vcl/msaa/WinEvents.h"

#include "vcl/accessibility/Accessible.h"
#include "vcl/msaa/ChildIds.h"

#include <initializer_list>

namespace {

// The form that object belongs to (itself for a form), or null above or outside one.
TAccessible* FormOf(TAccessible& object)
{
    TAccessible* form = &object;
    while (form->Parent() != nullptr && form->Parent()->Parent() != nullptr) {
        form = form->Parent();
    }
    return form->Parent() != nullptr ? form : nullptr;
}

std::vector<TWinEvent> Naming(TAccessible& object, std::initializer_list<DWORD> events)
{
    std::vector<TWinEvent> named;
    if (TAccessible* form = FormOf(object)) {
        const long id = form == &object ? CHILDID_SELF : ChildIdOf(object);
        for (DWORD event : events) {
            named.push_back({event, form, id});
        }
    }
    return named;
}

bool IsDialog(const TAccessible& form)
{
    return form.Role() == TAccessibleRole::Dialog || form.Role() == TAccessibleRole::Alert;
}

// A form that shows or hides: the system tells of its window, but not that a
// dialog starts or ends, nor that the message box is an alert.
std::vector<TWinEvent> FormShown(TAccessible& form, bool shown)
{
    if (!IsDialog(form)) {
        return {};
    }
    if (!shown) {
        return Naming(form, {EVENT_SYSTEM_DIALOGEND});
    }
    if (form.Role() == TAccessibleRole::Alert) {
        return Naming(form, {EVENT_SYSTEM_DIALOGSTART, EVENT_SYSTEM_ALERT});
    }
    return Naming(form, {EVENT_SYSTEM_DIALOGSTART});
}

std::vector<TWinEvent> ChildShown(const TAccessibleEvent& event, bool shown)
{
    if (event.Child == nullptr) {
        return {};
    }
    if (event.Source->Parent() == nullptr) {
        return FormShown(*event.Child, shown);
    }
    return Naming(*event.Child, {static_cast<DWORD>(shown ? EVENT_OBJECT_SHOW : EVENT_OBJECT_HIDE)});
}

// The focus gained is told, not lost; being shown by SHOW and HIDE, being
// active by the system's own foreground event.
std::vector<TWinEvent> StateChanged(const TAccessibleEvent& event)
{
    switch (event.State) {
    case asFocused: return event.Value ? Naming(*event.Source, {EVENT_OBJECT_FOCUS}) : std::vector<TWinEvent>{};
    case asVisible:
    case asShowing:
    case asActive: return {};
    default: return Naming(*event.Source, {EVENT_OBJECT_STATECHANGE});
    }
}

// The form's client object goes with its window; of a control, the reader hears
// only where it was told of the control before.
std::vector<TWinEvent> Destroyed(TAccessible& object)
{
    TAccessible* form = FormOf(object);
    if (form == &object) {
        return Naming(object, {EVENT_OBJECT_DESTROY});
    }
    const long id = ForgetChildId(object);
    if (form == nullptr || id == 0) {
        return {};
    }
    return {{EVENT_OBJECT_DESTROY, form, id}};
}

}   // namespace

// A change of text comes as the text removed, the text inserted, or both, and
// always the caret's move after them: one new value, told as the caret moves.
std::vector<TWinEvent> TWinEvents::Of(const TAccessibleEvent& event)
{
    TAccessible& source = *event.Source;
    switch (event.Kind) {
    case TAccessibleEventKind::StateChanged: return StateChanged(event);
    case TAccessibleEventKind::NameChanged: return Naming(source, {EVENT_OBJECT_NAMECHANGE});
    case TAccessibleEventKind::ChildAdded: return ChildShown(event, true);
    case TAccessibleEventKind::ChildRemoved: return ChildShown(event, false);
    case TAccessibleEventKind::TextInserted:
    case TAccessibleEventKind::TextRemoved: textChanged_ = &source; return {};
    case TAccessibleEventKind::CaretMoved:
        if (textChanged_ == &source) {
            textChanged_ = nullptr;
            return Naming(source, {EVENT_OBJECT_VALUECHANGE});
        }
        return {};
    case TAccessibleEventKind::Destroyed:
        if (textChanged_ == &source) {
            textChanged_ = nullptr;
        }
        return Destroyed(source);
    case TAccessibleEventKind::SelectionChanged:
    case TAccessibleEventKind::WindowActivated:
    case TAccessibleEventKind::WindowDeactivated: return {};
    }
    return {};
}
