// TObject and TComponent: the root of the class library and the ownership tree
// in which an owner frees the components it owns.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The root of every class library object; event handlers receive their sender as one.
class TObject {
public:
    TObject() = default;
    TObject(const TObject&) = delete;
    TObject& operator=(const TObject&) = delete;
    virtual ~TObject() = default;
};

using TNotifyEvent = std::function<void(TObject* Sender)>;

// A component belongs to its owner, which destroys it (newest first) when it is
// destroyed itself. It does not know about parents or windows: that is TControl's.
class TComponent : public TObject {
public:
    explicit TComponent(TComponent* owner);
    ~TComponent() override;

    TComponent* Owner() const { return owner_; }
    const std::string& Name() const { return name_; }
    void SetName(std::string name);

    int ComponentCount() const { return static_cast<int>(components_.size()); }
    TComponent* Components(int index) const;
    // The owned component with that name (ASCII case ignored, as the class library does), or null.
    TComponent* FindComponent(std::string_view name) const;

    // Called once the form resource that created this component has been read in full.
    virtual void Loaded() {}

    // component hears when this one is destroyed (its ComponentRemoved), and
    // this one when component is: for a component that keeps a pointer to
    // another it does not own. Undone by either, or by the first to go.
    void FreeNotification(TComponent* component);
    void RemoveFreeNotification(TComponent* component);

protected:
    // Frees the owned components, newest first. Derived classes whose owned
    // components depend on them (a form is the parent of its controls) call it first.
    void DestroyComponents();
    // An owned component, or one of FreeNotification, is being destroyed (its
    // own destructors have run, only its address may be compared): a component
    // that keeps it elsewhere lets go.
    virtual void ComponentRemoved(const TComponent*) {}

private:
    void RemoveComponent(TComponent* component);

    TComponent* owner_;
    std::string name_;
    std::vector<TComponent*> components_;
    std::vector<TComponent*> freeNotifies_;   // both ways: each hears of the other
};
