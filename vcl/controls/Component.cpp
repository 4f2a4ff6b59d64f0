// TComponent: the owner list, names and the freeing of owned components.
#include "vcl/controls/Component.h"

#include "vcl/support/SysUtils.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner)
{
    // An owned component joins the end of its owner's list, so the list runs from oldest to
    // newest.
    if (owner_ != nullptr) {
        owner_->components_.push_back(this);
    }
}

TComponent::~TComponent()
{
    // Owned components go first, while this object is still whole for them.
    DestroyComponents();
    while (!freeNotifies_.empty()) {
        TComponent* other = freeNotifies_.back();
        // The link is removed on both sides before the other component hears of it, so its
        // ComponentRemoved finds no pointer back, and the loop ends once the list is empty.
        RemoveFreeNotification(other);
        other->ComponentRemoved(this);
    }
    if (owner_ != nullptr) {
        // The owner drops this object from its list and hears of it through ComponentRemoved, last
        // of all.
        owner_->RemoveComponent(this);
    }
}

void TComponent::FreeNotification(TComponent* component)
{
    // Null, this object itself and a component that is already linked are ignored, so each pair is
    // linked once, in both lists.
    if (component != nullptr && component != this && std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end()) {
        freeNotifies_.push_back(component);
        component->freeNotifies_.push_back(this);
    }
}

void TComponent::RemoveFreeNotification(TComponent* component)
{
    // The other side's entry is removed only where this side had the link.
    if (component != nullptr && std::erase(freeNotifies_, component) > 0) {
        std::erase(component->freeNotifies_, this);
    }
}

void TComponent::SetName(std::string name)
{
    // Empty names and components without an owner never clash; the lookup ignores ASCII case, so
    // "Button1" clashes with "BUTTON1", while keeping one's own name is allowed and a clash leaves
    // the name unchanged.
    if (owner_ != nullptr && !name.empty()) {
        const TComponent* existing = owner_->FindComponent(name);
        if (existing != nullptr && existing != this) {
            throw Exception("A component named " + name + " already exists");
        }
    }
    name_ = std::move(name);
}

TComponent* TComponent::Components(int index) const
{
    if (index < 0 || index >= ComponentCount()) {
        throw Exception("Component index out of bounds (" + std::to_string(index) + ")");
    }
    return components_[static_cast<std::size_t>(index)];
}

TComponent* TComponent::FindComponent(std::string_view name) const
{
    const auto found = std::find_if(components_.begin(), components_.end(), [&](const TComponent* c) {
        return SameText(c->Name(), name);
    });
    return found == components_.end() ? nullptr : *found;
}

void TComponent::DestroyComponents()
{
    // Each component removes itself from this list as it goes.
    while (!components_.empty()) {
        // Each deleted component's destructor calls RemoveComponent, which erases it from this
        // list; that is what ends the loop.
        delete components_.back();
    }
}

void TComponent::RemoveComponent(TComponent* component)
{
    // It is erased before the notification, so a ComponentRemoved override already sees the list
    // without it.
    std::erase(components_, component);
    ComponentRemoved(component);
}
