// Typing as a user would, through XTest: keys by keysym, with modifiers held,
// and UTF-8 text; a keysym missing from the keymap gets a spare keycode.
#pragma once

#include "tests/e2e/harness/XClient.h"

#include <X11/X.h>

#include <deque>
#include <functional>
#include <initializer_list>
#include <map>
#include <optional>
#include <string_view>

namespace e2e {

class Keyboard {
public:
    explicit Keyboard(XClient& x);
    // Gives the borrowed spare keycodes back their empty mapping.
    ~Keyboard();
    Keyboard(const Keyboard&) = delete;
    Keyboard& operator=(const Keyboard&) = delete;

    // Presses and releases one key while the modifier keys are held, e.g. Tap(XK_c, {XK_Control_L}).
    void Tap(KeySym key, std::initializer_list<KeySym> held = {});
    // Holds a modifier key down while the action (a drag, say) runs.
    void Hold(KeySym modifier, const std::function<void()>& action);
    // Types each character of the UTF-8 text as one key stroke.
    void Type(std::string_view utf8);
    // When the spare keycodes run out, the one borrowed longest ago is mapped
    // anew, but only after this has returned: it must wait until the program has
    // read every key typed so far, as a client looks a keycode up when it reads it.
    void SetReuseBarrier(std::function<void()> barrier) { reuseBarrier_ = std::move(barrier); }

private:
    struct Key {
        KeyCode code = 0;
        bool shifted = false;
    };
    Key KeyFor(KeySym keysym);
    Key RemapSpareKeycode(KeySym keysym);
    std::optional<KeyCode> FindSpareKeycode();
    KeyCode ReuseOldestKeycode();
    void Send(KeyCode code, bool press);

    XClient& x_;
    std::map<KeySym, Key> keys_;
    std::map<KeyCode, KeySym> borrowed_;
    std::deque<KeyCode> borrowedOrder_;
    std::function<void()> reuseBarrier_;
};

// The keysym that produces one Unicode character.
KeySym KeysymForCodePoint(char32_t codePoint);

}  // namespace e2e
