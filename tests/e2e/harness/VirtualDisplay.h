// An Xvfb server of its own on a free display number, for one test; stopped by
// PID when the object goes away.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"

#include <memory>
#include <string>

namespace e2e {

class VirtualDisplay {
public:
    VirtualDisplay();

    // The display name for DISPLAY and XOpenDisplay, such as ":3".
    const std::string& Name() const { return name_; }

private:
    std::unique_ptr<ChildProcess> server_;
    std::string name_;
};

}  // namespace e2e
