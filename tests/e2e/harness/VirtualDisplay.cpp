// Starts Xvfb with -displayfd, so that the server itself picks a free display
// and reports it on a pipe once it accepts connections.
#include "tests/e2e/harness/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace e2e {
namespace {

class Pipe {
public:
    Pipe()
    {
        if (pipe2(fds_, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot create a pipe for Xvfb");
        }
    }
    ~Pipe()
    {
        CloseWriteEnd();
        close(fds_[0]);
    }
    int ReadEnd() const { return fds_[0]; }
    int WriteEnd() const { return fds_[1]; }
    void CloseWriteEnd()
    {
        if (fds_[1] >= 0) {
            close(fds_[1]);
            fds_[1] = -1;
        }
    }

private:
    int fds_[2] = {-1, -1};
};

// Xvfb writes the display number and a newline when it is ready.
std::string ReadDisplayNumber(int fd, milliseconds timeout)
{
    Deadline deadline(timeout);
    std::string number;
    while (number.empty() || number.back() != '\n') {
        pollfd descriptor{fd, POLLIN, 0};
        if (poll(&descriptor, 1, static_cast<int>(deadline.Remaining().count())) <= 0) {
            throw TimeoutError("Xvfb to report its display number", timeout);
        }
        char c = 0;
        if (read(fd, &c, 1) != 1) {
            throw std::runtime_error("Xvfb ended before reporting its display number");
        }
        number += c;
    }
    number.pop_back();
    return number;
}

}  // namespace

VirtualDisplay::VirtualDisplay()
{
    Pipe ready;
    ChildOptions options;
    options.argv = {"Xvfb", "-displayfd", std::to_string(ready.WriteEnd()), "-screen", "0", "1280x1024x24",
                    "-nolisten", "tcp"};
    options.silent = true;
    options.inheritedFd = ready.WriteEnd();
    server_ = std::make_unique<ChildProcess>(options);
    ready.CloseWriteEnd();
    name_ = ":" + ReadDisplayNumber(ready.ReadEnd(), kDefaultTimeout);
}

}  // namespace e2e
