// Starting ibus-daemon with its XIM server and panel, waiting for the server on
// the root window and for the panel's engine (asked through ibus's own bus), and
// stopping it all; finding the panel's popup.
#include "tests/e2e/harness/InputMethodSession.h"

#include "tests/e2e/harness/OtherProcesses.h"
#include "tests/e2e/harness/Pipe.h"
#include "tests/e2e/harness/WindowProperties.h"

#include <X11/Xlib.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace e2e {

namespace {

constexpr const char* kPanel = "ibus-ui-gtk3";

// The XIM server lists itself on the root window and owns its name as a selection.
bool XimServerRegistered(XClient& x, const std::string& name)
{
    const Atom server = x.Intern("@server=" + name);
    const std::vector<long> servers = LongsProperty(x, x.Root(), "XIM_SERVERS");
    return std::find(servers.begin(), servers.end(), static_cast<long>(server)) != servers.end() &&
           XGetSelectionOwner(x.Dpy(), server) != None;
}

bool IsPanelProcess(long pid)
{
    std::ifstream comm("/proc/" + std::to_string(pid) + "/comm");
    std::string name;
    return std::getline(comm, name) && name == kPanel;
}

// The first quoted text after the label in dbus-send's printed reply; empty if none.
std::string QuotedAfter(const std::string& reply, const std::string& label)
{
    const std::size_t labelAt = reply.find(label + "\"");
    if (labelAt == std::string::npos) {
        return {};
    }
    const std::size_t start = labelAt + label.size() + 1;
    return reply.substr(start, reply.find('"', start) - start);
}

// The name in an engine's description: the first text after its type's name.
std::string EngineNamed(const std::string& reply)
{
    const std::size_t typeAt = reply.find("string \"IBusEngineDesc\"");
    return typeAt == std::string::npos ? std::string() : QuotedAfter(reply.substr(typeAt + 1), "string ");
}

}  // namespace

std::optional<Rect> CompositionWindow(XClient& x)
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(x.Dpy(), x.Root(), &root, &parent, &children, &count) == 0) {
        return std::nullopt;
    }
    std::optional<Rect> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(x.Dpy(), children[i], &attributes) == 0 || attributes.map_state != IsViewable ||
            !attributes.override_redirect) {
            continue;
        }
        const std::optional<long> pid = PidOf(x, children[i]);
        if (pid && IsPanelProcess(*pid)) {
            found = Rect{attributes.x, attributes.y, attributes.width, attributes.height};
        }
    }
    if (children != nullptr) {
        XFree(children);
    }
    return found;
}

InputMethodSession::InputMethodSession(Desktop& desktop, Panel panel)
    : home_("ibus-home"), address_("unix:path=" + bus_.RuntimeDirectory() + "/ibus")
{
    try {
        WriteSettings();
        ChildOptions daemon;
        // No emoji helper and no settings service (settings come from the
        // keyfile of the session's home); no cache, so nothing is kept from a run before.
        daemon.argv = {"ibus-daemon", "--xim", "--config=disable", "--emoji-extension=disable", "--cache=none",
                       "--address=" + address_};
        if (panel == Panel::Off) {
            daemon.argv.push_back("--panel=disable");
        }
        daemon.environment = DaemonEnvironment(desktop);
        daemon.silent = true;
        daemon_ = std::make_unique<ChildProcess>(daemon);
        desktop.X().WaitUntil(
            [&] {
                if (auto ended = daemon_->Poll()) {
                    throw std::runtime_error("ibus-daemon ended with " + ended->Describe());
                }
                return XimServerRegistered(desktop.X(), "ibus");
            },
            "ibus's XIM server on the display");
        // The panel chooses the first engine of its settings once it has started;
        // without it, the session chooses.
        if (panel == Panel::Off &&
            Call("org.freedesktop.IBus", "/org/freedesktop/IBus",
                 {"org.freedesktop.IBus.SetGlobalEngine", "string:anthy"}).empty()) {
            throw std::runtime_error("ibus did not take the engine anthy");
        }
        WaitForEngine(desktop, "anthy");
    } catch (...) {
        Stop();
        throw;
    }
}

InputMethodSession::~InputMethodSession()
{
    Stop();
}

void InputMethodSession::Stop()
{
    // The XIM server and the portal leave the daemon for init, and what is
    // still ending may write into the home again: all of it goes first.
    daemon_.reset();
    EndProcesses(ProcessesWith("HOME=" + home_.Path()));
}

std::map<std::string, std::string> InputMethodSession::ProgramEnvironment()
{
    return {{"XMODIFIERS", "@im=ibus"}, {"LC_ALL", "C.UTF-8"}};
}

std::map<std::string, std::string> InputMethodSession::DaemonEnvironment(Desktop& desktop) const
{
    std::map<std::string, std::string> environment = bus_.Environment();
    environment["DISPLAY"] = desktop.DisplayName();
    environment["IBUS_ADDRESS"] = address_;
    environment["HOME"] = home_.Path();
    environment["XDG_CONFIG_HOME"] = home_.Path() + "/config";
    environment["XDG_CACHE_HOME"] = home_.Path() + "/cache";
    environment["GSETTINGS_BACKEND"] = "keyfile";
    environment["LC_ALL"] = "C.UTF-8";
    environment["NO_AT_BRIDGE"] = "1";
    // The engine is a Python program that needs the system's Python and its modules.
    environment["PATH"] = "/usr/bin:/bin";
    return environment;
}

void InputMethodSession::WriteSettings() const
{
    // The panel starts the first engine of its list; it keeps the display's
    // keyboard as it is, where it would set its own layout for each engine.
    const std::string directory = home_.Path() + "/config/glib-2.0/settings";
    std::filesystem::create_directories(directory);
    std::ofstream(directory + "/keyfile") << "[desktop/ibus/general]\n"
                                             "preload-engines=['anthy']\n"
                                             "engines-order=['anthy']\n"
                                             "use-system-keyboard-layout=true\n";
}

std::string InputMethodSession::Call(const std::string& destination, const std::string& object,
                                     const std::vector<std::string>& method) const
{
    Pipe replyPipe("a call to ibus");
    ChildOptions call;
    call.argv = {"dbus-send", "--bus=" + address_, "--print-reply", "--dest=" + destination, object};
    call.argv.insert(call.argv.end(), method.begin(), method.end());
    call.standardOutput = replyPipe.WriteEnd();
    call.standardError = open("/dev/null", O_WRONLY | O_CLOEXEC);   // an error reply, while there is nothing yet
    std::string reply;
    {
        ChildProcess process(call);
        replyPipe.CloseWriteEnd();
        close(call.standardError);
        reply = replyPipe.ReadAll();
        process.WaitForExit(kDefaultTimeout);
    }
    return reply;
}

std::string InputMethodSession::GlobalEngine() const
{
    return EngineNamed(Call("org.freedesktop.IBus", "/org/freedesktop/IBus", {"org.freedesktop.DBus.Properties.Get",
                                                      "string:org.freedesktop.IBus", "string:GlobalEngine"}));
}

void InputMethodSession::WaitForEngine(Desktop& desktop, const std::string& engine)
{
    // The panel tells no one when it has chosen.
    desktop.X().WaitUntil([&] { return GlobalEngine() == engine; }, "ibus to have the engine " + engine);
}

}  // namespace e2e
