// The program's resources (its form resources and its icon), embedded into the
// executable at build time by hex2ascii_add_resources() and looked up by name.
#pragma once

#include <span>
#include <string_view>

enum class TResourceType { RCData, GroupIcon };

struct TResource {
    std::string_view Name;      // "TFORM1", "MAINICON"
    TResourceType Type;
    int Language;               // 0 neutral, 1041 Japanese
    std::string_view Data;      // the file's bytes, as embedded
};

// Every executable that links the class library defines this table through
// hex2ascii_add_resources(); it is generated, never written by hand.
extern const std::span<const TResource> ProgramResources;

// The resource of that type and name (names compare without regard to ASCII
// case, as the system's resource names do), or null. Not named FindResource:
// windows.h makes that a macro in every file of the Windows back end.
const TResource* FindProgramResource(std::string_view name, TResourceType type);
