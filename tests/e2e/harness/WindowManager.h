// openbox on the test's display, started and waited for until it manages
// windows; stopped by PID when the object goes away.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/XClient.h"

#include <memory>

namespace e2e {

class WindowManager {
public:
    WindowManager(XClient& x, const std::string& displayName);

private:
    std::unique_ptr<ChildProcess> process_;
};

}  // namespace e2e
