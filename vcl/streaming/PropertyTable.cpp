// Looking a property up by name along a class's chain of tables.
#include "vcl/streaming/PropertyTable.h"

#include <algorithm>

const TPropertyInfo* TPropertyTable::Find(std::string_view name) const
{
    for (const TPropertyTable* table = this; table != nullptr; table = table->Base) {
        const auto found = std::ranges::find(table->Own, name, &TPropertyInfo::Name);
        if (found != table->Own.end()) {
            return &*found;
        }
    }
    return nullptr;
}
