// A pipe between the harness and a child it starts: both ends close on exec (a
// child is handed its end through ChildOptions), and whatever end is still open
// closes when the object goes away.
#pragma once

#include "tests/e2e/harness/Deadline.h"

#include <string>

namespace e2e {

class Pipe {
public:
    // purpose says what the pipe is for, in the failure if none can be made.
    explicit Pipe(const std::string& purpose);
    ~Pipe();
    Pipe(const Pipe&) = delete;
    Pipe& operator=(const Pipe&) = delete;

    int ReadEnd() const { return fds_[0]; }
    int WriteEnd() const { return fds_[1]; }
    // Once the child has been started with its end, the harness closes its own
    // copy, so that the child's end of file, or its exit, reaches the other end.
    void CloseReadEnd();
    void CloseWriteEnd();

    // The first line that comes out of the read end, without its newline, read
    // a byte at a time so that nothing after it is taken; what is waited for is
    // named in the failure if the line does not come by the deadline.
    std::string ReadLine(const Deadline& deadline, const std::string& what);
    // What comes out of the read end until it gives no more: until every write
    // end is closed or, where the read end does not block, until it is empty.
    std::string ReadAll();

private:
    static void Close(int& fd);

    int fds_[2] = {-1, -1};
};

}  // namespace e2e
