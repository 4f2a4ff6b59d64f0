// Looks resources up in the table that the build generated for this executable.
#include "vcl/Resources.h"

#include <algorithm>
#include <cctype>

namespace {

bool SameName(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::toupper(x) == std::toupper(y);
    });
}

} // namespace

const TResource* FindResource(std::string_view name, TResourceType type)
{
    const auto found = std::ranges::find_if(ProgramResources, [&](const TResource& r) {
        return r.Type == type && SameName(r.Name, name);
    });
    return found == ProgramResources.end() ? nullptr : &*found;
}
