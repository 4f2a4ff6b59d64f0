// An EWMH window manager announces itself with _NET_SUPPORTING_WM_CHECK on the
// root window, naming a window of its own that carries the same property; both
// are set once it has taken over the screen.
#include "tests/e2e/harness/WindowManager.h"

#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/WindowProperties.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace e2e {
namespace {

bool Manages(XClient& x)
{
    std::vector<long> check = LongsProperty(x, x.Root(), "_NET_SUPPORTING_WM_CHECK");
    if (check.empty()) {
        return false;
    }
    std::vector<long> own = LongsProperty(x, static_cast<Window>(check.front()), "_NET_SUPPORTING_WM_CHECK");
    return !own.empty() && own.front() == check.front();
}

std::vector<std::string> CommandOf(WindowManagerKind kind)
{
    switch (kind) {
    case WindowManagerKind::Openbox:
        return {"openbox", "--sm-disable"};
    case WindowManagerKind::Fluxbox:
        return {"fluxbox"};
    case WindowManagerKind::IceWM:
        return {"icewm"};
    case WindowManagerKind::Bare:
        break;
    }
    throw std::logic_error("no window manager to start");
}

// fluxbox's own style has a picture for the background, which it hands to a
// helper that finds nothing to show it with here and says so in a window of
// its own, which takes the focus: a style with a plain background has none.
void WriteSettings(WindowManagerKind kind, const std::string& home)
{
    if (kind == WindowManagerKind::Fluxbox) {
        std::filesystem::create_directory(home + "/.fluxbox");
        std::ofstream(home + "/.fluxbox/init") << "session.styleFile: /usr/share/fluxbox/styles/bloe\n";
    }
}

}  // namespace

std::string NameOf(WindowManagerKind kind)
{
    switch (kind) {
    case WindowManagerKind::Openbox:
        return "openbox";
    case WindowManagerKind::Fluxbox:
        return "fluxbox";
    case WindowManagerKind::IceWM:
        return "icewm";
    case WindowManagerKind::Bare:
        break;
    }
    return "bare";
}

WindowManager::WindowManager(XClient& x, const std::string& displayName, WindowManagerKind kind)
{
    const std::string name = NameOf(kind);
    ChildOptions options;
    options.argv = CommandOf(kind);
    options.environment = {{"DISPLAY", displayName}};
    if (kind != WindowManagerKind::Openbox) {
        home_.emplace(name + "-home");
        options.environment["HOME"] = home_->Path();
        WriteSettings(kind, home_->Path());
    }
    options.silent = true;
    // Should the start fail, the members already made stop the window manager
    // and then remove its home, as they do when the object goes away.
    process_ = std::make_unique<ChildProcess>(options);
    x.WaitUntil([&] { return Manages(x) || process_->Poll().has_value(); }, name + " to manage the screen");
    if (auto ended = process_->Poll()) {
        throw std::runtime_error(name + " ended at start-up with " + ended->Describe());
    }
    // Announced is not yet ready: wait until it answers a request.
    SyncWithWindowManager(x);
}

}  // namespace e2e
