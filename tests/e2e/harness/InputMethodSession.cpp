// Starting ibus-daemon with its XIM server, waiting for the server on the root
// window, choosing the engine through ibus's own bus, and stopping it all.
#include "tests/e2e/harness/InputMethodSession.h"

#include "tests/e2e/harness/WindowProperties.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <stdexcept>

namespace e2e {

namespace {

// The XIM server lists itself on the root window and owns its name as a selection.
bool XimServerRegistered(XClient& x, const std::string& name)
{
    const Atom server = x.Intern("@server=" + name);
    const std::vector<long> servers = LongsProperty(x, x.Root(), "XIM_SERVERS");
    return std::find(servers.begin(), servers.end(), static_cast<long>(server)) != servers.end() &&
           XGetSelectionOwner(x.Dpy(), server) != None;
}

}  // namespace

InputMethodSession::InputMethodSession(Desktop& desktop)
    : home_(MakeTemporaryDirectory("ibus-home")), address_("unix:path=" + bus_.RuntimeDirectory() + "/ibus")
{
    try {
        ChildOptions daemon;
        // No panel, no emoji helper, no settings service: the engine reads its
        // defaults; no cache, so nothing is kept from a run before.
        daemon.argv = {"ibus-daemon", "--xim", "--single", "--emoji-extension=disable", "--cache=none",
                       "--address=" + address_};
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
        ChooseEngine("anthy");
    } catch (...) {
        daemon_.reset();
        RemoveDirectory(home_);
        throw;
    }
}

InputMethodSession::~InputMethodSession()
{
    // The XIM server and the engine leave the daemon for init; the session bus
    // ends them with the rest of the session.
    daemon_.reset();
    RemoveDirectory(home_);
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
    environment["HOME"] = home_;
    environment["XDG_CONFIG_HOME"] = home_ + "/config";
    environment["XDG_CACHE_HOME"] = home_ + "/cache";
    environment["GSETTINGS_BACKEND"] = "memory";
    environment["LC_ALL"] = "C.UTF-8";
    environment["NO_AT_BRIDGE"] = "1";
    // The engine is a Python program that needs the system's Python and its modules.
    environment["PATH"] = "/usr/bin:/bin";
    return environment;
}

void InputMethodSession::ChooseEngine(const std::string& engine)
{
    // The reply comes once the daemon has the engine running; the ibus tool
    // would also change the display's keyboard layout.
    ChildOptions call;
    call.argv = {"dbus-send", "--bus=" + address_, "--print-reply", "--dest=org.freedesktop.IBus",
                 "/org/freedesktop/IBus", "org.freedesktop.IBus.SetGlobalEngine", "string:" + engine};
    call.silent = true;
    ChildProcess process(call);
    const std::optional<ExitStatus> status = process.WaitForExit(kDefaultTimeout);
    if (!status || !status->exited || status->code != 0) {
        throw std::runtime_error("ibus did not take the engine " + engine +
                                 (status ? ": " + status->Describe() : std::string(" in time")));
    }
}

}  // namespace e2e
