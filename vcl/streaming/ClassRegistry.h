// The classes a form resource may create, looked up by class name. Each class
// registers itself in its own file, with a TRegisteredClass beside its code.
#pragma once

// A registration sits in the object file of the class's constructor and
// virtual table, so the linker keeps the one exactly when it keeps the other:
// a class that the program can create at all is registered. The list's head
// is constant-initialised, there before any registration runs, so the order
// in which the files' static objects are made does not matter; classes are
// only looked up once the program runs.

#include <string_view>

class TComponent;

using TComponentFactory = TComponent* (*)(TComponent* owner);

// One registered class, made as a static object at namespace scope of the
// class's own file:
//     const TRegisteredClass registered{"TButton", &Construct<TButton>};
class TRegisteredClass {
public:
    TRegisteredClass(std::string_view name, TComponentFactory factory);
    TRegisteredClass(const TRegisteredClass&) = delete;
    TRegisteredClass& operator=(const TRegisteredClass&) = delete;

    std::string_view Name() const { return name_; }
    TComponentFactory Factory() const { return factory_; }
    const TRegisteredClass* Next() const { return next_; }

private:
    std::string_view name_;
    TComponentFactory factory_;
    const TRegisteredClass* next_;
};

template <class T>
TComponent* Construct(TComponent* owner)
{
    return new T(owner);
}

// The factory of the registered class of that name ("TButton"), or null.
TComponentFactory FindClass(std::string_view className);
