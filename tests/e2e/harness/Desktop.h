// One test's private desktop: an Xvfb display, a window manager managing it
// (openbox unless the test chooses another, or none), and the harness's
// connection with its keyboard, pointer, clipboard, PRIMARY selection and bell
// counter.
// Everything it started is stopped, by PID, when it goes away.
#pragma once

#include "tests/e2e/harness/BellCounter.h"
#include "tests/e2e/harness/Clipboard.h"
#include "tests/e2e/harness/Keyboard.h"
#include "tests/e2e/harness/Pointer.h"
#include "tests/e2e/harness/VirtualDisplay.h"
#include "tests/e2e/harness/WindowManager.h"
#include "tests/e2e/harness/XClient.h"

#include <memory>

namespace e2e {

class Desktop {
public:
    // WindowManagerKind::Bare gives the server alone.
    explicit Desktop(WindowManagerKind windowManager = WindowManagerKind::Openbox);

    const std::string& DisplayName() const { return display_.Name(); }
    XClient& X() { return x_; }
    Keyboard& Keys() { return keyboard_; }
    Pointer& Mouse() { return pointer_; }
    Clipboard& ClipboardSelection() { return clipboard_; }
    Clipboard& PrimarySelection() { return primary_; }
    BellCounter& Bells() { return bells_; }

private:
    // Declared in this order so that they stop in reverse: the connection
    // closes before the window manager stops, and it before the server.
    VirtualDisplay display_;
    std::unique_ptr<WindowManager> windowManager_;
    XClient x_;
    // Made before the window manager starts, so that the keymap is final before any other client reads it.
    Keyboard keyboard_;
    Pointer pointer_;
    Clipboard clipboard_;
    Clipboard primary_;
    BellCounter bells_;
};

}  // namespace e2e
