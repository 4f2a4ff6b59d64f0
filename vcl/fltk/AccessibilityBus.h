// Whether a screen reader can be there: an accessibility bus and a session bus
// that both answer, found without starting anything and within a short bound.
#pragma once

// The accessibility bus is the one AT_SPI_BUS_ADDRESS names, or else the one
// whose address the bus launcher put on the root window (AT_SPI_BUS); the
// session bus, DBUS_SESSION_BUS_ADDRESS's or $XDG_RUNTIME_DIR/bus. Neither is
// asked over the session bus, which could start the launcher, and with no
// session bus at all libdbus would start one: so both must be there already,
// and answer the first step of a D-Bus connection in time. NO_AT_BRIDGE=1
// says no. Opens the display.
bool AccessibilityBusAnswers();
