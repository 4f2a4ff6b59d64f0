// The registry of the classes that form resources create: a list that each
// class's registration joins.
#include "vcl/streaming/ClassRegistry.h"

namespace {

constinit const TRegisteredClass* registeredClasses = nullptr;

} // namespace

TRegisteredClass::TRegisteredClass(std::string_view name, TComponentFactory factory)
    : name_(name), factory_(factory), next_(registeredClasses)
{
    registeredClasses = this;
}

TComponentFactory FindClass(std::string_view className)
{
    for (const TRegisteredClass* entry = registeredClasses; entry != nullptr; entry = entry->Next()) {
        if (entry->Name() == className) {
            return entry->Factory();
        }
    }
    return nullptr;
}
