// A private D-Bus session bus for a test's desktop services, with a runtime
// directory of its own; the bus and every process that carries the directory in
// its environment are stopped by their PIDs when it goes away.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace e2e {

class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    const std::string& Address() const { return address_; }
    const std::string& RuntimeDirectory() const { return runtimeDirectory_; }
    // What a program of the session has in its environment: the bus and the runtime directory.
    std::map<std::string, std::string> Environment() const;

private:
    void Stop();

    std::string runtimeDirectory_;
    std::unique_ptr<ChildProcess> daemon_;
    std::string address_;
};

// A directory of the harness's own under /tmp, removed with what is in it.
std::string MakeTemporaryDirectory(const std::string& purpose);
void RemoveDirectory(const std::string& path);
// The processes that have variable (NAME=value) in their environment.
std::vector<pid_t> ProcessesWith(const std::string& variable);
// Ends processes that are not the harness's children by their PIDs: SIGTERM,
// a bounded wait for them to go, then SIGKILL.
void EndProcesses(const std::vector<pid_t>& pids);

}  // namespace e2e
