// Waiting until a program has handled every event sent to it so far, whatever
// those events did or did not change: a drag-and-drop position probe that an
// XdndAware window answers in the order of its event queue.
#pragma once

#include "tests/e2e/harness/XClient.h"

namespace e2e {

// Probes the window at a point of its client area where a drop changes nothing
// (no input control lies there); the probe leaves again without dropping.
// Throws if the window is not XdndAware or gives no answer by the deadline.
void SyncWithClient(XClient& x, Window window, int clientX, int clientY);

}  // namespace e2e
