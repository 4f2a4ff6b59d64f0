// TStubAccessible: a model object made by hand, for the MSAA bridge's tests.
#pragma once

#include "vcl/accessibility/Accessible.h"

#include <string>
#include <vector>

// Role, name, states and bounds are fixed at construction. Every object returns the same text, but
// only an Entry claims to have text.
class TStubAccessible final : public TAccessible {
public:
    TStubAccessible(TAccessibleRole role, std::string name, TAccessibleStates states, TRect bounds)
        : role_(role), name_(std::move(name)), states_(states), bounds_(bounds)
    {
    }
    // Links both ways: the child's parent is set and the child is appended, so child indexes
    // follow the order of Add calls. Neither object owns the other, so both must outlive every use
    // of the tree.
    void Add(TStubAccessible& child)
    {
        child.parent_ = this;
        children_.push_back(&child);
    }

    TAccessibleRole Role() const override { return role_; }
    std::string Name() const override { return name_; }
    TAccessibleStates States() const override { return states_; }
    TAccessible* Parent() const override { return parent_; }
    int ChildCount() const override { return static_cast<int>(children_.size()); }
    // Callers keep index within 0 to ChildCount() - 1, because the vector is indexed without a
    // check.
    TAccessible* Child(int index) const override { return children_[static_cast<std::size_t>(index)]; }
    TRect ScreenBounds() const override { return bounds_; }
    bool HasText() const override { return role_ == TAccessibleRole::Entry; }
    std::string Text() const override { return "4a:__"; }

private:
    TAccessibleRole role_;
    std::string name_;
    TAccessibleStates states_;
    TRect bounds_;
    TAccessible* parent_ = nullptr;
    std::vector<TAccessible*> children_;
};
