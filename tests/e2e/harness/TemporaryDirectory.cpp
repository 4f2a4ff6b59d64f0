// Making and removing the harness's temporary directories. They are made under
// /tmp whatever TMPDIR says, as sockets (a session bus's, ibus's) go into them
// and a socket's path must stay short.
#include "tests/e2e/harness/TemporaryDirectory.h"

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace e2e {

TemporaryDirectory::TemporaryDirectory(const std::string& purpose) : path_("/tmp/hex2ascii-" + purpose + "-XXXXXX")
{
    if (mkdtemp(path_.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory for " + purpose);
    }
}

TemporaryDirectory::~TemporaryDirectory()
{
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryDirectory::CopyAs(const std::string& executable, const std::string& fileName) const
{
    const std::filesystem::path copy = std::filesystem::path(path_) / fileName;
    std::filesystem::copy_file(executable, copy);
    return copy.string();
}

}  // namespace e2e
