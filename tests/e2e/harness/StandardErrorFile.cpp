// Making the file that a program's standard error goes to, and reading it back.
#include "tests/e2e/harness/StandardErrorFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace e2e {

StandardErrorFile::StandardErrorFile()
    : directory_("stderr"),
      path_(directory_.Path() + "/stderr"),
      fd_(open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600))
{
    if (fd_ < 0) {
        throw std::runtime_error("cannot make the file " + path_ + " for a program's standard error");
    }
}

StandardErrorFile::~StandardErrorFile()
{
    close(fd_);
}

std::string StandardErrorFile::Text() const
{
    std::ifstream written(path_, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>());
}

}  // namespace e2e
