// The classes a form resource may create, looked up by class name.
#pragma once

#include <string_view>

class TComponent;

using TComponentFactory = TComponent* (*)(TComponent* owner);

// The factory of the class library's class of that name ("TButton"), or null.
TComponentFactory FindClass(std::string_view className);
