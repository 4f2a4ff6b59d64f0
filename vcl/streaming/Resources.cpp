// Looks resources up in the table that the build generated for this executable.
#include "vcl/streaming/Resources.h"

#include "vcl/support/SysUtils.h"

#include <algorithm>

const TResource* FindProgramResource(std::string_view name, TResourceType type)
{
    const auto found = std::find_if(ProgramResources.begin(), ProgramResources.end(), [&](const TResource& r) {
        return r.Type == type && SameText(r.Name, name);
    });
    return found == ProgramResources.end() ? nullptr : &*found;
}
