// The class library's resource lookup in the Windows program: the resources
// that windres compiled into the executable (shell/hex2ascii.rc), through
// FindResourceW, LoadResource and LockResource. An icon group is handed over
// as the icon file it was made from, which is what the table of the other
// builds holds.
#include "vcl/streaming/Resources.h"

#include "vcl/win32/IconGroup.h"
#include "vcl/win32/SystemHeaders.h"
#include "vcl/win32/WideText.h"

#include <map>
#include <memory>
#include <string>

namespace {

// The bytes of a resource, which stay mapped as long as the program runs.
std::string_view ResourceBytes(const wchar_t* name, const wchar_t* type)
{
    HMODULE module = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(module, name, type);
    HGLOBAL loaded = found != nullptr ? LoadResource(module, found) : nullptr;
    const void* bytes = loaded != nullptr ? LockResource(loaded) : nullptr;
    return bytes != nullptr ? std::string_view(static_cast<const char*>(bytes), SizeofResource(module, found))
                            : std::string_view();
}

std::string_view IconImage(int id)
{
    return ResourceBytes(MAKEINTRESOURCEW(id), RT_ICON);
}

struct TFound {
    std::string Name;
    std::string Bytes;   // an icon group's file; a resource of another type is used in place
    TResource Resource;
};

// Each resource once, so that the pointer handed out stays valid.
std::map<std::pair<std::string, TResourceType>, std::unique_ptr<TFound>> found;

std::unique_ptr<TFound> Load(std::string_view name, TResourceType type)
{
    const std::wstring wideName = WideText(name);   // the system compares names without regard to case
    const wchar_t* systemType = type == TResourceType::GroupIcon ? RT_GROUP_ICON : RT_RCDATA;
    const std::string_view bytes = ResourceBytes(wideName.c_str(), systemType);
    if (bytes.empty()) {
        return nullptr;
    }
    auto resource = std::make_unique<TFound>();
    resource->Name = std::string(name);
    std::string_view data = bytes;
    if (type == TResourceType::GroupIcon) {
        resource->Bytes = IconFileOfGroup(bytes, IconImage);
        data = resource->Bytes;
    }
    // The .rc file gives the icon in Japanese and the rest neutral, as the table does.
    resource->Resource = {resource->Name, type, type == TResourceType::GroupIcon ? 1041 : 0, data};
    return resource;
}

} // namespace

const TResource* FindProgramResource(std::string_view name, TResourceType type)
{
    auto key = std::make_pair(std::string(name), type);
    auto known = found.find(key);
    if (known == found.end()) {
        known = found.emplace(std::move(key), Load(name, type)).first;
    }
    return known->second != nullptr ? &known->second->Resource : nullptr;
}
