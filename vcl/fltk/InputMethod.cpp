// Choosing the input method: XMODIFIERS read through the locale's modifiers, and
// the named server looked up where the X server lists the running ones.
#include "vcl/fltk/InputMethod.h"

#include <X11/Xatom.h>

#include <string>
#include <string_view>

namespace {

// NAME of "@im=NAME" among the modifiers; empty where they name none.
std::string NamedInputMethod(std::string_view modifiers)
{
    constexpr std::string_view key = "@im=";
    const std::size_t at = modifiers.find(key);
    if (at == std::string_view::npos) {
        return {};
    }
    const std::size_t start = at + key.size();
    return std::string(modifiers.substr(start, modifiers.find('@', start) - start));
}

// The running servers list themselves on the root window (XIM_SERVERS, an atom
// "@server=NAME" each) and own their atom as a selection.
bool ServerRuns(Display* display, const std::string& name)
{
    const Atom servers = XInternAtom(display, "XIM_SERVERS", True);
    const Atom server = XInternAtom(display, ("@server=" + name).c_str(), True);
    if (servers == None || server == None) {
        return false;
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char* data = nullptr;
    bool listed = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), servers, 0, 1024, False, XA_ATOM, &type, &format,
                           &count, &remaining, &data) == Success && data != nullptr) {
        const auto* atoms = reinterpret_cast<const Atom*>(data);
        for (unsigned long i = 0; i < count && format == 32; ++i) {
            listed = listed || atoms[i] == server;
        }
        XFree(data);
    }
    return listed && XGetSelectionOwner(display, server) != None;
}

} // namespace

void ChooseInputMethod(Display* display)
{
    const char* modifiers = XSetLocaleModifiers("");   // XMODIFIERS, as the session sets it
    const std::string name = modifiers != nullptr ? NamedInputMethod(modifiers) : std::string();
    if (name.empty() || name == "none" || name == "local") {
        return;   // Xlib's own, as without XMODIFIERS
    }
    if (!ServerRuns(display, name)) {
        // Without this, FLTK would open no input method at all, losing Xlib's
        // composing (dead keys, Compose), and warn on standard error.
        XSetLocaleModifiers("@im=none");
    }
}
