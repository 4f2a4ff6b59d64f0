// The data behind each ATK object.
#include "vcl/atk/ObjectData.h"

TObjectData& DataOf(gpointer object)
{
    return *static_cast<TAtkAccessible*>(object)->data;
}

TAccessible* ModelOf(gpointer object)
{
    return DataOf(object).model;
}
