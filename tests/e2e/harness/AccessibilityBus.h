// What a desktop session gives a screen reader: a private session bus and the
// AT-SPI bus launcher, which starts the accessibility bus and puts its address
// on the display's root window. Both are started by the harness and stopped by
// their PIDs, with every process they started in turn.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/SessionBus.h"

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

    const std::string& SessionAddress() const { return session_.Address(); }
    const std::string& Address() const { return address_; }
    // What a program of the session has in its environment: the session bus
    // and a runtime directory of the session's own.
    std::map<std::string, std::string> SessionEnvironment() const;

private:
    SessionBus session_;   // goes after the launcher
    std::unique_ptr<ChildProcess> launcher_;
    std::string address_;
};

}  // namespace e2e
