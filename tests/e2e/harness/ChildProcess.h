// A process that the harness starts (Xvfb, openbox, the program under test) and
// always stops again, by its PID, when the object goes away.
#pragma once

#include "tests/e2e/harness/Deadline.h"

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct ExitStatus {
    bool exited = false;  // false: ended by a signal
    int code = 0;         // the exit code, or the signal number
    std::string Describe() const;
};

struct ChildOptions {
    std::vector<std::string> argv;
    std::map<std::string, std::string> environment;  // added to, or replacing, the harness's own
    bool silent = false;                              // stdout and stderr to /dev/null
    int inheritedFd = -1;                             // one descriptor the child keeps open
    int standardInput = -1;                           // descriptors that become the child's
    int standardOutput = -1;                          // standard input and output, if set
    int standardError = -1;
};

class ChildProcess {
public:
    explicit ChildProcess(const ChildOptions& options);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }
    // The exit status once the process has ended, or nothing if it still runs at the deadline.
    std::optional<ExitStatus> WaitForExit(milliseconds timeout);
    // Non-blocking: the exit status if the process has ended already.
    std::optional<ExitStatus> Poll();
    // SIGTERM, a bounded wait, then SIGKILL; reaps the process. Does nothing once it has ended.
    void Stop();

private:
    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
};

}  // namespace e2e
