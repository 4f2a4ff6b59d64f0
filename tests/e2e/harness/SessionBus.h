// A private D-Bus session bus for a test's desktop services, with a runtime
// directory of its own; the bus and every process that carries the directory in
// its environment are stopped by their PIDs when it goes away.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/TemporaryDirectory.h"

#include <map>
#include <memory>
#include <string>

namespace e2e {

class SessionBus {
public:
    SessionBus();
    ~SessionBus();
    SessionBus(const SessionBus&) = delete;
    SessionBus& operator=(const SessionBus&) = delete;

    const std::string& Address() const { return address_; }
    const std::string& RuntimeDirectory() const { return runtimeDirectory_.Path(); }
    // What a program of the session has in its environment: the bus and the runtime directory.
    std::map<std::string, std::string> Environment() const;

private:
    void Stop();

    TemporaryDirectory runtimeDirectory_;  // goes after everything that the session started
    std::unique_ptr<ChildProcess> daemon_;
    std::string address_;
};

}  // namespace e2e
