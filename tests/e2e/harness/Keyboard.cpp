// XTest key events by keysym. The keysyms that tests type and the server's
// keymap lacks (such as the half-width katakana on a US layout) are put on
// unused keycodes once, when the keyboard is made, and never moved again.
#include "tests/e2e/harness/Keyboard.h"

#include "tests/e2e/harness/Utf8.h"

#include <X11/XKBlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <cstdio>
#include <set>
#include <stdexcept>
#include <string>

namespace e2e {
namespace {

constexpr int kSymsPerRemappedCode = 2;
// Keysyms with this bit set belong to a vendor: XF86 media and launch keys and the like.
constexpr KeySym kVendorKeysymBit = 0x10000000;
// A Unicode character's keysym is this plus its code point.
constexpr unsigned long kUnicodeKeysymBase = 0x01000000;

// XKeysymToString would allocate a Unicode keysym's name, and it is never freed.
std::string Describe(KeySym keysym)
{
    char text[24];
    const auto value = static_cast<unsigned long>(keysym);
    if ((value & 0xff000000) == kUnicodeKeysymBase) {
        std::snprintf(text, sizeof text, "U+%04lX", value & 0xffffff);
        return text;
    }
    std::snprintf(text, sizeof text, "0x%lx", value);
    const char* name = XKeysymToString(keysym);
    return name != nullptr ? std::string(name) + " (" + text + ")" : std::string(text);
}

std::set<KeyCode> ModifierKeycodes(Display* display)
{
    std::set<KeyCode> codes;
    XModifierKeymap* modifiers = XGetModifierMapping(display);
    for (int i = 0; i < 8 * modifiers->max_keypermod; ++i) {
        if (modifiers->modifiermap[i] != 0) {
            codes.insert(modifiers->modifiermap[i]);
        }
    }
    XFreeModifiermap(modifiers);
    return codes;
}

// Keycodes that may be given a keysym of the tests: those with no keysym first,
// then, as the empty ones are too few for the katakana, those with only vendor
// keysyms, which no test types. Modifier keys are never taken.
std::vector<KeyCode> SpareKeycodes(Display* display, int minCode, int maxCode)
{
    int perCode = 0;
    KeySym* map = XGetKeyboardMapping(display, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perCode);
    std::set<KeyCode> modifiers = ModifierKeycodes(display);
    std::vector<KeyCode> empty;
    std::vector<KeyCode> vendorOnly;
    for (int code = maxCode; code >= minCode; --code) {
        bool noSymbol = true;
        bool onlyVendor = true;
        for (int i = 0; i < perCode; ++i) {
            KeySym keysym = map[(code - minCode) * perCode + i];
            noSymbol = noSymbol && keysym == NoSymbol;
            onlyVendor = onlyVendor && (keysym == NoSymbol || (keysym & kVendorKeysymBit) != 0);
        }
        auto keycode = static_cast<KeyCode>(code);
        if (modifiers.count(keycode) != 0) {
            continue;
        }
        if (noSymbol) {
            empty.push_back(keycode);
        } else if (onlyVendor) {
            vendorOnly.push_back(keycode);
        }
    }
    XFree(map);
    empty.insert(empty.end(), vendorOnly.begin(), vendorOnly.end());
    return empty;
}

}  // namespace

const std::vector<KeySym>& TypedKeysyms()
{
    static const std::vector<KeySym> keysyms = [] {
        std::vector<KeySym> all;
        for (char32_t c = 0x20; c <= 0x7e; ++c) {
            all.push_back(KeysymForCodePoint(c));
        }
        for (char32_t c = U'\uFF61'; c <= U'\uFF9F'; ++c) {
            all.push_back(KeysymForCodePoint(c));
        }
        // The harness's own test types one character that is neither ASCII nor katakana.
        all.push_back(KeysymForCodePoint(U'\u25A0'));
        for (KeySym named : {XK_Tab, XK_Return, XK_BackSpace, XK_Delete, XK_Escape, XK_Left, XK_Right, XK_Up,
                             XK_Down, XK_Home, XK_End, XK_F4, XK_F11, XK_Shift_L, XK_Control_L, XK_Alt_L}) {
            all.push_back(named);
        }
        return all;
    }();
    return keysyms;
}

KeySym KeysymForCodePoint(char32_t codePoint)
{
    // Latin-1 keysyms equal their code points; every other character has a Unicode keysym.
    if ((codePoint >= 0x20 && codePoint <= 0x7e) || (codePoint >= 0xa0 && codePoint <= 0xff)) {
        return codePoint;
    }
    return kUnicodeKeysymBase | codePoint;
}

Keyboard::Keyboard(XClient& x) : x_(x)
{
    Display* display = x_.Dpy();
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        throw std::runtime_error("the X server has no XTEST extension");
    }
    int minCode = 0;
    int maxCode = 0;
    XDisplayKeycodes(display, &minCode, &maxCode);
    std::map<KeySym, Key> inKeymap;
    for (int code = minCode; code <= maxCode; ++code) {
        for (int level = 0; level < 2; ++level) {
            KeySym keysym = XkbKeycodeToKeysym(display, static_cast<KeyCode>(code), 0, level);
            inKeymap.emplace(keysym, Key{static_cast<KeyCode>(code), level == 1});
        }
    }
    std::vector<KeySym> missing;
    for (KeySym keysym : TypedKeysyms()) {
        auto found = inKeymap.find(keysym);
        if (found != inKeymap.end()) {
            keys_.emplace(keysym, found->second);
        } else {
            missing.push_back(keysym);
        }
    }
    std::vector<KeyCode> spare = SpareKeycodes(display, minCode, maxCode);
    if (spare.size() < missing.size()) {
        throw std::runtime_error("the keymap has " + std::to_string(spare.size()) + " spare keycodes for the " +
                                 std::to_string(missing.size()) + " keysyms that tests type and it lacks");
    }
    for (std::size_t i = 0; i < missing.size(); ++i) {
        // The same keysym on both levels, so that no Shift state can change it.
        KeySym syms[kSymsPerRemappedCode] = {missing[i], missing[i]};
        XChangeKeyboardMapping(display, spare[i], kSymsPerRemappedCode, syms, 1);
        keys_.emplace(missing[i], Key{spare[i], false});
    }
    XSync(display, False);
}

Keyboard::Key Keyboard::KeyFor(KeySym keysym) const
{
    auto known = keys_.find(keysym);
    if (known == keys_.end()) {
        throw std::invalid_argument("the keysym " + Describe(keysym) +
                                    " has no key: add it to TypedKeysyms() in tests/e2e/harness/Keyboard.cpp, "
                                    "which maps every keysym before any program starts");
    }
    return known->second;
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
