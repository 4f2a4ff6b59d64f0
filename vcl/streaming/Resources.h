// The program's resources (its form resources and its icon), embedded into the
// executable at build time and looked up by name: in a table that
// hex2ascii_add_resources() generates, or on Windows as the system's resources.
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

// The table of an executable built with hex2ascii_add_resources(); it is
// generated, never written by hand. The Windows program has none.
extern const std::span<const TResource> ProgramResources;

// The resource of that type and name (names compare without regard to ASCII
// case, as the system's resource names do), or null. Not named FindResource:
// windows.h makes that a macro in every file of the Windows back end.
const TResource* FindProgramResource(std::string_view name, TResourceType type);
