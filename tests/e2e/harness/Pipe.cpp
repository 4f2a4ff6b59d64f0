// Making, reading and closing the harness's pipes to its children.
#include "tests/e2e/harness/Pipe.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <stdexcept>

namespace e2e {

// Both ends are made with O_CLOEXEC, so a child started later inherits neither unless it is handed
// one through ChildOptions.
Pipe::Pipe(const std::string& purpose)
{
    if (pipe2(fds_, O_CLOEXEC) != 0) {
        throw std::runtime_error("cannot make a pipe for " + purpose);
    }
}

Pipe::~Pipe()
{
    CloseReadEnd();
    CloseWriteEnd();
}

void Pipe::CloseReadEnd()
{
    Close(fds_[0]);
}

void Pipe::CloseWriteEnd()
{
    Close(fds_[1]);
}

void Pipe::Close(int& fd)
{
    // Setting the descriptor to -1 lets an explicit close and the destructor's close run one after
    // the other without closing a number that may since have been reused.
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

std::string Pipe::ReadLine(const Deadline& deadline, const std::string& what)
{
    std::string line;
    for (;;) {
        pollfd watched{ReadEnd(), POLLIN, 0};
        // poll also returns 1 when the write end has closed, and the read below then returns 0. A
        // timeout (0) or an error (-1) both surface as a TimeoutError.
        if (poll(&watched, 1, static_cast<int>(deadline.Remaining().count())) != 1) {
            throw TimeoutError(what, deadline.Timeout());
        }
        char c = 0;
        if (read(ReadEnd(), &c, 1) != 1) {
            throw std::runtime_error(what + ": the output ended first");
        }
        if (c == '\n') {
            return line;
        }
        line += c;
    }
}

std::string Pipe::ReadAll()
{
    std::string text;
    char buffer[4096];
    // The loop stops at end of file (0) or on an error (-1). In both cases, what was read so far
    // is returned.
    for (ssize_t count; (count = read(ReadEnd(), buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    return text;
}

}  // namespace e2e
