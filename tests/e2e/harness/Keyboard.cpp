// XTest key events by keysym. A keysym with no key in the server's keymap (such
// as a half-width katakana on a US layout) is put on an unused keycode first.
#include "tests/e2e/harness/Keyboard.h"

#include "tests/e2e/harness/Utf8.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <stdexcept>
#include <vector>

namespace e2e {
namespace {

constexpr int kSymsPerRemappedCode = 2;

bool HasNoSymbols(Display* display, KeyCode code)
{
    int perCode = 0;
    KeySym* syms = XGetKeyboardMapping(display, code, 1, &perCode);
    bool empty = true;
    for (int i = 0; i < perCode; ++i) {
        empty = empty && syms[i] == NoSymbol;
    }
    XFree(syms);
    return empty;
}

}  // namespace

KeySym KeysymForCodePoint(char32_t codePoint)
{
    // Latin-1 keysyms equal their code points; every other character has a Unicode keysym.
    if ((codePoint >= 0x20 && codePoint <= 0x7e) || (codePoint >= 0xa0 && codePoint <= 0xff)) {
        return codePoint;
    }
    return 0x01000000 | codePoint;
}

Keyboard::Keyboard(XClient& x) : x_(x)
{
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(x_.Dpy(), &event, &error, &major, &minor)) {
        throw std::runtime_error("the X server has no XTEST extension");
    }
}

Keyboard::~Keyboard()
{
    for (const auto& [code, keysym] : borrowed_) {
        KeySym empty[kSymsPerRemappedCode] = {NoSymbol, NoSymbol};
        XChangeKeyboardMapping(x_.Dpy(), code, kSymsPerRemappedCode, empty, 1);
    }
    XSync(x_.Dpy(), False);
}

Keyboard::Key Keyboard::KeyFor(KeySym keysym)
{
    auto known = keys_.find(keysym);
    if (known != keys_.end()) {
        return known->second;
    }
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(x_.Dpy(), &minCode, &maxCode);
    for (int code = minCode; code <= maxCode; ++code) {
        for (int level = 0; level < 2; ++level) {
            if (XkbKeycodeToKeysym(x_.Dpy(), static_cast<KeyCode>(code), 0, level) == keysym) {
                Key key{static_cast<KeyCode>(code), level == 1};
                keys_.emplace(keysym, key);
                return key;
            }
        }
    }
    return RemapSpareKeycode(keysym);
}

std::optional<KeyCode> Keyboard::FindSpareKeycode()
{
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(x_.Dpy(), &minCode, &maxCode);
    for (int code = maxCode; code >= minCode; --code) {
        auto keycode = static_cast<KeyCode>(code);
        if (borrowed_.count(keycode) == 0 && HasNoSymbols(x_.Dpy(), keycode)) {
            return keycode;
        }
    }
    return std::nullopt;
}

KeyCode Keyboard::ReuseOldestKeycode()
{
    if (borrowedOrder_.empty() || !reuseBarrier_) {
        throw std::runtime_error("no spare keycode left to type a keysym that the keymap lacks");
    }
    reuseBarrier_();
    KeyCode oldest = borrowedOrder_.front();
    borrowedOrder_.pop_front();
    keys_.erase(borrowed_.at(oldest));
    borrowed_.erase(oldest);
    return oldest;
}

Keyboard::Key Keyboard::RemapSpareKeycode(KeySym keysym)
{
    std::optional<KeyCode> spare = FindSpareKeycode();
    KeyCode keycode = spare ? *spare : ReuseOldestKeycode();
    // The same keysym on both levels, so that no Shift state can change it.
    KeySym syms[kSymsPerRemappedCode] = {keysym, keysym};
    XChangeKeyboardMapping(x_.Dpy(), keycode, kSymsPerRemappedCode, syms, 1);
    XSync(x_.Dpy(), False);
    borrowed_.emplace(keycode, keysym);
    borrowedOrder_.push_back(keycode);
    Key key{keycode, false};
    keys_.emplace(keysym, key);
    return key;
}

void Keyboard::Send(KeyCode code, bool press)
{
    XTestFakeKeyEvent(x_.Dpy(), code, press ? True : False, CurrentTime);
}

void Keyboard::Tap(KeySym keysym, std::initializer_list<KeySym> held)
{
    Key key = KeyFor(keysym);
    std::vector<KeyCode> modifiers;
    for (KeySym modifier : held) {
        modifiers.push_back(KeyFor(modifier).code);
    }
    if (key.shifted) {
        modifiers.push_back(KeyFor(XK_Shift_L).code);
    }
    for (KeyCode modifier : modifiers) {
        Send(modifier, true);
    }
    Send(key.code, true);
    Send(key.code, false);
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier) {
        Send(*modifier, false);
    }
    XFlush(x_.Dpy());
}

void Keyboard::Hold(KeySym modifier, const std::function<void()>& action)
{
    KeyCode code = KeyFor(modifier).code;
    Send(code, true);
    XFlush(x_.Dpy());
    try {
        action();
    } catch (...) {
        Send(code, false);
        XFlush(x_.Dpy());
        throw;
    }
    Send(code, false);
    XFlush(x_.Dpy());
}

void Keyboard::Type(std::string_view utf8)
{
    for (char32_t codePoint : DecodeUtf8(utf8)) {
        Tap(KeysymForCodePoint(codePoint));
    }
}

}  // namespace e2e
