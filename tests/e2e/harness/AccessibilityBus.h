// What a desktop session gives a screen reader: a private session bus and the
// AT-SPI bus launcher, which starts the accessibility bus and puts its address
// on the display's root window. Both are started by the harness and stopped by
// their PIDs, with every process they started in turn.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/Desktop.h"

#include <map>
#include <memory>
#include <string>

namespace e2e {

class AccessibilityBus {
public:
    explicit AccessibilityBus(Desktop& desktop);
    ~AccessibilityBus();
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    const std::string& SessionAddress() const { return sessionAddress_; }
    const std::string& Address() const { return address_; }
    // What a program of the session has in its environment: the session bus
    // and a runtime directory of the session's own.
    std::map<std::string, std::string> SessionEnvironment() const;

private:
    void Stop();

    std::string runtimeDirectory_;
    std::unique_ptr<ChildProcess> session_;
    std::unique_ptr<ChildProcess> launcher_;
    std::string sessionAddress_;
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
