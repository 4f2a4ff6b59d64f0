// The executable's path from /proc/self/exe.
#include "vcl/support/ExecutablePath.h"

#include <unistd.h>

#include <climits>
#include <cstddef>

std::string ExecutablePathOfProcess()
{
    char buffer[PATH_MAX];
    // readlink writes no terminating null; the copy uses the length it returns.
    const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
    // A result that fills the buffer may be cut short, so it counts as no path.
    if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) {
        return {};
    }
    return std::string(buffer, static_cast<std::size_t>(length));
}
