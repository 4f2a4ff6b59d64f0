// Typing as a user would, through XTest: keys by keysym, with modifiers held,
// and UTF-8 text. Every keysym a test may type has its key before any program runs.
#pragma once

#include "tests/e2e/harness/XClient.h"

#include <X11/X.h>

#include <functional>
#include <initializer_list>
#include <map>
#include <string_view>
#include <vector>

namespace e2e {

class Keyboard {
public:
    // Gives each of TypedKeysyms() a key, putting those that the keymap lacks on
    // spare keycodes, all at once. Made before any client that reads keys starts,
    // it remaps nothing afterwards: a client that reads a key soon after a remap
    // may still look it up in the old keymap and read nothing.
    explicit Keyboard(XClient& x);
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Presses and releases one key while the modifier keys are held, e.g. Tap(XK_c, {XK_Control_L}).
    // Throws for a keysym that is not among TypedKeysyms().
    void Tap(KeySym key, std::initializer_list<KeySym> held = {});
    // Holds a modifier key down while the action (a drag, say) runs.
    void Hold(KeySym modifier, const std::function<void()>& action);
    // Types each character of the UTF-8 text as one key stroke.
    void Type(std::string_view utf8);

private:
    struct Key {
        KeyCode code = 0;
        bool shifted = false;
    };
    Key KeyFor(KeySym keysym) const;
    void Send(KeyCode code, bool press);

    XClient& x_;
    std::map<KeySym, Key> keys_;
};

// Every keysym that a test may type: printable ASCII, the half-width katakana,
// the named keys and modifiers the tests press, and a character beyond both.
const std::vector<KeySym>& TypedKeysyms();

// The keysym that produces one Unicode character.
KeySym KeysymForCodePoint(char32_t codePoint);

}  // namespace e2e
