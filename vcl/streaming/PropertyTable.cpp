// Looking a property up by name along a class's chain of tables.
#include "vcl/streaming/PropertyTable.h"

#include <algorithm>

const TPropertyInfo* TPropertyTable::Find(std::string_view name) const
{
    for (const TPropertyTable* table = this; table != nullptr; table = table->Base) {
        const auto found = std::find_if(table->Own.begin(), table->Own.end(),
                                        [&](const TPropertyInfo& p) { return p.Name == name; });
        if (found != table->Own.end()) {
            return &*found;
        }
    }
    return nullptr;
}
