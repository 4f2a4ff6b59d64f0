// Fuzz target of the default application title: any path gives a title no longer
// than its file name in bytes, and valid UTF-8 whenever the path is.
#include "vcl/controls/ApplicationTitle.h"
#include "vcl/support/Utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view path(reinterpret_cast<const char*>(data), size);
    const std::string title = DefaultApplicationTitle(path);
    const std::size_t slash = path.rfind('/');
    const std::string_view fileName = slash == std::string_view::npos ? path : path.substr(slash + 1);
    if (title.size() > fileName.size()) {
        std::abort();
    }
    const bool validPath = FindInvalidUtf8(path) == std::string_view::npos;
    if (validPath && FindInvalidUtf8(title) != std::string_view::npos) {
        std::abort();
    }
    return 0;
}
