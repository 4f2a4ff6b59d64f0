// The classes a form resource may create, looked up by class name. Each class
// registers itself in its own header, with an inline TRegisteredClass.
#pragma once

// Every file that includes the header makes the registration, once for the
// whole program however many files include it, and its factory keeps the
// class's code in the program: a program that can name the class at all (the
// form holding it in a field includes its header) has it registered. A
// registration in the class's source file alone would be lost where nothing
// else of that object file is used, as for a class that only a resource
// names: the linker leaves the file out of the program. The list's head is
// constant-initialised, there before any registration runs, so the order in
// which the files' static objects are made does not matter; classes are only
// looked up once the program runs.

#include <string_view>

class TComponent;

using TComponentFactory = TComponent* (*)(TComponent* owner);

// One registered class, an inline variable after the class in its header:
//     inline const TRegisteredClass RegisteredButton{"TButton", &Construct<TButton>};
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
