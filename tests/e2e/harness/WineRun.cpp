// RunToEnd: the output read as it comes, without waiting for the pipe's end.
#include "tests/e2e/harness/WineRun.h"

#include "tests/e2e/harness/Deadline.h"
#include "tests/e2e/harness/Pipe.h"

#include <fcntl.h>
#include <poll.h>

#include <optional>

namespace e2e {

namespace {
constexpr milliseconds kWineCommandTimeout{120000};
}

Outcome RunToEnd(const ProgramCommand& command, const std::string& displayName)
{
    Pipe output("the standard output of " + command.executable);
    // With the read end non-blocking, ReadAll returns what is buffered and does not wait for end
    // of file. Wine's own processes may keep the pipe open long after the child ends.
    fcntl(output.ReadEnd(), F_SETFL, O_NONBLOCK);
    ChildOptions options = command.OnDisplay(displayName);
    options.standardOutput = output.WriteEnd();
    ChildProcess child(options);
    // Closes this process's copy of the write end, so only the child and its descendants hold the
    // pipe.
    output.CloseWriteEnd();
    Outcome outcome;
    Deadline deadline(kWineCommandTimeout);
    std::optional<ExitStatus> status;
    while (!(status = child.Poll())) {
        if (deadline.Expired()) {
            throw TimeoutError(command.executable + " to end", kWineCommandTimeout);
        }
        pollfd readable{output.ReadEnd(), POLLIN, 0};
        // Waits at most 50 ms for output. The result is ignored because the loop polls the child
        // on every round anyway.
        poll(&readable, 1, 50);
        outcome.output += output.ReadAll();
    }
    // Collects what the child wrote between the last read and its end.
    outcome.output += output.ReadAll();
    outcome.status = *status;
    return outcome;
}

}  // namespace e2e
