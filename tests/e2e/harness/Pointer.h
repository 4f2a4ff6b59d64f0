// Clicking as a user would, through XTest, at a point given in a window's own
// client coordinates.
#pragma once

#include "tests/e2e/harness/XClient.h"

namespace e2e {

class Pointer {
public:
    explicit Pointer(XClient& x) : x_(x) {}

    void ClickAt(Window window, int clientX, int clientY, unsigned int button = Button1);

private:
    XClient& x_;
};

}  // namespace e2e
