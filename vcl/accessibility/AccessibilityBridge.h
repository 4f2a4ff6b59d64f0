// The meeting point of a back end and the separately loaded module that hands
// the accessibility model (vcl/accessibility/Accessible.h) to the platform's service: the
// module's entry point, and the bridge it returns, which the back end's message
// loop drives (its descriptors watched in the loop's wait, its work done after).
#pragma once

// Only virtual calls and inline code cross here, so that the module needs no
// symbol of the program's, which exports none.

#include "vcl/accessibility/Accessible.h"

#include <vector>

// A descriptor to watch, with poll(2)'s event bits.
struct TPollDescriptor {
    int Fd = -1;
    short Events = 0;
    short Revents = 0;
};

class TAccessibilityBridge : public TAccessibilityListener {
public:
    // Before the loop waits: the descriptors to watch, and how long the wait may
    // last at most in milliseconds (-1: as long as it takes).
    virtual int Prepare(std::vector<TPollDescriptor>& descriptors) = 0;
    // After the wait, with what happened to each descriptor: the bridge's work,
    // such as answering a screen reader's requests.
    virtual void Dispatch(const std::vector<TPollDescriptor>& descriptors) = 0;

protected:
    ~TAccessibilityBridge() = default;
};

// The module's entry point, looked up by this name: registers the application
// whose object is root with the platform's service. Null where it cannot.
extern "C" {
using TStartAccessibility = TAccessibilityBridge* (*)(TAccessible* root);
}
#define HEX2ASCII_START_ACCESSIBILITY "Hex2asciiStartAccessibility"
