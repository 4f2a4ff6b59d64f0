// Window properties read through XGetWindowProperty and the ICCCM helpers; a
// window that has gone away reads as having no such property.
#include "tests/e2e/harness/WindowProperties.h"

#include <algorithm>

#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace e2e {
namespace {

// The most 32-bit units asked for: 65536, that is 256 KiB; anything past that is not read, since
// remaining is not looked at.
constexpr long kMaxLongs = 1L << 16;

// Holds what XGetWindowProperty gives back; the destructor frees the data, so every return path of
// the readers below releases it.
struct RawProperty {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned char* data = nullptr;
    ~RawProperty()
    {
        if (data != nullptr) {
            XFree(data);
        }
    }
};

bool ReadRaw(XClient& x, Window window, const std::string& property, RawProperty& raw)
{
    unsigned long remaining = 0;
    // False leaves the property in place; AnyPropertyType takes any type, and the callers check
    // the format instead.
    int status = XGetWindowProperty(x.Dpy(), window, x.Intern(property), 0, kMaxLongs, False, AnyPropertyType,
                                    &raw.type, &raw.format, &raw.count, &remaining, &raw.data);
    // Any X error from the read is taken here and not looked at, so the status and the type alone
    // decide.
    x.TakeLastError();
    // A type of None means the window has no such property.
    return status == Success && raw.type != None;
}

// The name through the ICCCM helper that reads it, then Xutf8TextPropertyToTextList.
std::optional<std::string> DecodedName(XClient& x, Window window, Status (*read)(Display*, Window, XTextProperty*))
{
    XTextProperty property{};
    Status status = read(x.Dpy(), window, &property);
    x.TakeLastError();
    if (status == 0) {
        return std::nullopt;
    }
    char** list = nullptr;
    int count = 0;
    int result = Xutf8TextPropertyToTextList(x.Dpy(), &property, &list, &count);
    XFree(property.value);
    // Only a negative result is a failure; a positive one counts characters that could not be
    // converted, and the text is still used.
    if (result < Success) {
        return std::nullopt;
    }
    std::string text;
    for (int i = 0; i < count; ++i) {
        // Several strings are joined with a NUL between them, so {"a", "b"} gives "a\0b".
        text += (i > 0 ? std::string(1, '\0') : std::string()) + list[i];
    }
    XFreeStringList(list);
    return text;
}

}  // namespace

std::optional<std::string> TextProperty(XClient& x, Window window, const std::string& property)
{
    RawProperty raw;
    if (!ReadRaw(x, window, property, raw) || raw.format != 8) {
        return std::nullopt;
    }
    // count is in bytes for format 8; the string keeps any NULs inside it rather than ending at
    // the first one.
    return std::string(reinterpret_cast<const char*>(raw.data), raw.count);
}

std::optional<std::string> WmName(XClient& x, Window window)
{
    return DecodedName(x, window, XGetWMName);
}

std::optional<std::string> WmIconName(XClient& x, Window window)
{
    return DecodedName(x, window, XGetWMIconName);
}

std::vector<long> LongsProperty(XClient& x, Window window, const std::string& property)
{
    RawProperty raw;
    if (!ReadRaw(x, window, property, raw) || raw.format != 32) {
        return {};
    }
    // Xlib hands 32-bit items to the client as longs.
    const long* items = reinterpret_cast<const long*>(raw.data);
    return std::vector<long>(items, items + raw.count);
}

std::optional<long> PidOf(XClient& x, Window window)
{
    std::vector<long> pid = LongsProperty(x, window, "_NET_WM_PID");
    if (pid.empty()) {
        return std::nullopt;
    }
    return pid.front();
}

std::optional<WmClass> WmClassOf(XClient& x, Window window)
{
    XClassHint hint{};
    Status status = XGetClassHint(x.Dpy(), window, &hint);
    x.TakeLastError();
    if (status == 0) {
        return std::nullopt;
    }
    // A missing name or class becomes an empty string.
    WmClass wmClass{hint.res_name != nullptr ? hint.res_name : "", hint.res_class != nullptr ? hint.res_class : ""};
    XFree(hint.res_name);
    XFree(hint.res_class);
    return wmClass;
}

std::optional<Window> TransientFor(XClient& x, Window window)
{
    Window owner = None;
    Status status = XGetTransientForHint(x.Dpy(), window, &owner);
    x.TakeLastError();
    // A hint naming None reads the same as no hint.
    if (status == 0 || owner == None) {
        return std::nullopt;
    }
    return owner;
}

bool HasState(XClient& x, Window window, const std::string& state)
{
    std::vector<long> states = LongsProperty(x, window, "_NET_WM_STATE");
    // Compares the state's atom with each item; a window without _NET_WM_STATE gives an empty list
    // and so false.
    return std::find(states.begin(), states.end(), static_cast<long>(x.Intern(state))) != states.end();
}

}  // namespace e2e
