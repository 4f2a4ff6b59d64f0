// XKB's notifications of the core keyboard (a bell, a change of the keymap),
// which X sends to every client that selects them.
#pragma once

#include "tests/e2e/harness/XClient.h"

#include <functional>

namespace e2e {

// Selects the notifications of mask on the connection (XkbBellNotifyMask, say)
// and calls heard for each one of xkbType (XkbBellNotify) that the connection
// reads from now on. Throws if the server has no XKB.
void ListenForXkb(XClient& x, unsigned int mask, int xkbType, std::function<void()> heard);

}  // namespace e2e
