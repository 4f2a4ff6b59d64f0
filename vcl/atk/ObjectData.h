// What each of our ATK objects carries: the model it stands for (null once that
// has gone) and its name as ATK was last handed it. The object types
// (AccessibleObject) make and fill it; the interfaces only read the model.
#pragma once

#include "vcl/accessibility/Accessible.h"

#include <atk/atk.h>

#include <string>

struct TObjectData {
    TAccessible* model = nullptr;
    std::string name;   // ATK keeps the pointer it is given
};

// The instance of every one of our object types.
struct TAtkAccessible {
    AtkObject parent;
    TObjectData* data;
};

TObjectData& DataOf(gpointer object);
// The model of an object, or null once it is gone.
TAccessible* ModelOf(gpointer object);
