// A window of another application: a second X client on the test's display,
// for taking the focus away from the program and giving it back.
#pragma once

#include "tests/e2e/harness/XClient.h"

#include <string>

namespace e2e {

class OtherApplication {
public:
    // Opens a connection of its own and shows a plain top-level window on it.
    explicit OtherApplication(const std::string& displayName);

    Window TopWindow() const { return window_; }

private:
    XClient client_;
    Window window_ = 0;
};

}  // namespace e2e
