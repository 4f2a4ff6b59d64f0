// Reading the properties of a window as the window manager and the taskbar see
// them: names, class, PID, transient-for, frame extents, state.
#pragma once

#include "tests/e2e/harness/XClient.h"

#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct WmClass {
    std::string name;
    std::string className;
};

// A text property (_NET_WM_NAME and the like) as UTF-8; nothing if absent.
std::optional<std::string> TextProperty(XClient& x, Window window, const std::string& property);
// WM_NAME and WM_ICON_NAME as UTF-8, decoded from their encoding as Xlib's
// clients decode them (a list of several texts comes joined by NULs); nothing
// if absent or in an encoding Xlib cannot read.
std::optional<std::string> WmName(XClient& x, Window window);
std::optional<std::string> WmIconName(XClient& x, Window window);
// The 32-bit items of a CARDINAL, ATOM or WINDOW property; empty if absent.
std::vector<long> LongsProperty(XClient& x, Window window, const std::string& property);
std::optional<long> PidOf(XClient& x, Window window);
std::optional<WmClass> WmClassOf(XClient& x, Window window);
std::optional<Window> TransientFor(XClient& x, Window window);
// Whether the window's _NET_WM_STATE holds the state, such as _NET_WM_STATE_SKIP_TASKBAR.
bool HasState(XClient& x, Window window, const std::string& state);

}  // namespace e2e
