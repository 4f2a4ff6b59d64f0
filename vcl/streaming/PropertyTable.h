// The table through which the form reader sets a class's properties by name:
// each class lists its own properties and points at its base class's table.
#pragma once

#include "vcl/controls/Component.h"
#include "vcl/streaming/DfmTree.h"

#include <span>
#include <string_view>
#include <utility>

// Sets one property of target from a value of the form resource. Throws
// Exception (any kind) when the value does not suit the property; the reader
// turns that into a read error naming the line.
using TPropertySetter = void (*)(TComponent& target, const TDfmValue& value);
// Hands target the form's handler that an event property ("OnClick") names. The
// reader looks the name up once every object of the resource is read, as it
// fixes up the names that refer to other things of the form.
using TEventSetter = void (*)(TComponent& target, TNotifyEvent handler);

// A property: its value set by Set, or for an event its handler by SetEvent.
struct TPropertyInfo {
    constexpr TPropertyInfo(std::string_view name, TPropertySetter set) : Name(name), Set(set) {}
    constexpr TPropertyInfo(std::string_view name, TEventSetter setEvent) : Name(name), SetEvent(setEvent) {}

    std::string_view Name;      // as the resource writes it: "Left", "Font.Height", "Lines.Strings"
    TPropertySetter Set = nullptr;
    TEventSetter SetEvent = nullptr;
};

struct TPropertyTable {
    const TPropertyTable* Base;          // the base class's table, or null
    std::span<const TPropertyInfo> Own;

    // The property of that name in this table or a base class's, or null.
    const TPropertyInfo* Find(std::string_view name) const;
};

namespace detail {

template <class>
struct TSetterClass;

template <class T, class R, class A>
struct TSetterClass<R (T::*)(A)> {
    using Type = T;
};

template <class T>
struct TSetterClass<TNotifyEvent T::*> {
    using Type = T;
};

} // namespace detail

// A setter that reads the value with Read and hands it to the member function
// Set, for the usual case of one property, one accessor:
//     {"Left", SetWith<&TControl::SetLeft, IntegerValue>}
template <auto Set, auto Read>
void SetWith(TComponent& target, const TDfmValue& value)
{
    using Class = typename detail::TSetterClass<decltype(Set)>::Type;
    // A table is only ever consulted for objects of its own class or of a derived one.
    (static_cast<Class&>(target).*Set)(Read(value));
}

// The setter of an event that is a field of the class:
//     {"OnClick", SetEventWith<&TControl::OnClick>}
template <auto Event>
void SetEventWith(TComponent& target, TNotifyEvent handler)
{
    using Class = typename detail::TSetterClass<decltype(Event)>::Type;
    static_cast<Class&>(target).*Event = std::move(handler);
}
