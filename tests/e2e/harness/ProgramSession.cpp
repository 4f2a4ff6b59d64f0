// Waiting for a program under Wine, where the X client that answers is not the
// one that handles input. Wine's thread of a window reads X events in batches,
// turns keys and clicks into queued messages and answers a drag-and-drop probe
// at once, before it has handled them, and goes on reading while events keep
// coming; and it counts a look at an empty queue in the middle of a burst of
// input as idle. So the wait has two steps. The drag-and-drop probe's answer
// says that every key and click sent before it is queued. Then the helper
// wine/InputProbe.cpp posts a probe of its own to the program's thread, where a
// hook that it put into the program (wine/ProbeHook.cpp) starts a timer, whose
// message the program takes only once nothing else is queued, and tells the
// helper. A probe key typed after the input would do only while the keyboard
// focus stays with the program: after a box of the program closes, X gives the
// focus to the window manager's frame, or Wine hands it to a box that the
// program has already closed, until the window manager hands it back, and a
// key typed meanwhile reaches no window of the program.
// The CLIPBOARD of a Windows program is served by Wine's clipboard manager, a
// thread of explorer.exe with an X connection of its own, which takes in every
// text the harness offers and takes the selection over once a program has
// copied: both after the fact. It reads X events in order with its messages, so
// a selection request sent straight to its window, answered after what went
// before, makes the probe that it has caught up. Meanwhile it holds the
// clipboard open, and a program's copy or paste then fails; so the harness waits
// for it after each offer, and after the program, which may have copied. Wine
// writes out what it sends while handling the last event it has read only once
// it reads the next, so every request to it is followed by a message it ignores.
// Likewise a thread of Wine now and then goes to sleep with an X event already
// read from its connection and wakes only at the next one, which on a quiet
// test display may never come: seen as the manager leaving a program's
// EmptyClipboard to wait out its 5 s, and as a program that never takes its
// probe. So while the harness waits with nothing read, it sends that same
// ignored message to the manager and to the program's window every 100 ms.
#include "tests/e2e/harness/ProgramSession.h"

#include "tests/e2e/harness/ClientSync.h"
#include "tests/e2e/harness/Pipe.h"

#include <poll.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

namespace e2e {
namespace {

// wineserver -k ends the processes at once; -w returns when the server is gone.
constexpr milliseconds kServerEndTimeout{20000};
// How long a wait goes without news before the clipboard manager is nudged.
constexpr milliseconds kQuietNudgeInterval{100};
// The helper's own wait is 10 s; its start under Wine takes a while on a loaded machine.
constexpr milliseconds kInputProbeTimeout{30000};

void RunWineServer(const ProgramCommand& command, const std::string& option)
{
    ChildOptions options;
    options.argv = {WineServerExecutable(), option};
    options.environment = {{"WINEPREFIX", command.winePrefix}};
    options.silent = true;
    ChildProcess server(options);
    if (!server.WaitForExit(kServerEndTimeout)) {
        throw TimeoutError("wineserver " + option + " in " + command.winePrefix, kServerEndTimeout);
    }
}

// A client message of a type no one knows, which Wine reads and drops.
void Nudge(XClient& x, Window window)
{
    x.SendClientMessage(window, window, "HEX2ASCII_E2E_NUDGE", {0, 0, 0, 0, 0}, NoEventMask);
}

}  // namespace

// What the harness has seen of Wine's clipboard manager; shared with the
// listener, which outlives the session on the desktop's connection.
struct ProgramSession::WineClipboard {
    Window manager = None;
    long probes = 0;
    Window program = None;  // the program's window last synced with
};

// The helper, started once a session first needs it, asked a line at a time.
class ProgramSession::InputProbe {
public:
    explicit InputProbe(const ProgramCommand& command)
    {
        ChildOptions options;
        options.argv = command.launcher;
        options.argv.push_back(WineInputProbeHelper());
        options.environment = command.environment;
        options.standardInput = toHelper_.ReadEnd();
        options.standardOutput = fromHelper_.WriteEnd();
        process_ = std::make_unique<ChildProcess>(options);
        toHelper_.CloseReadEnd();
        fromHelper_.CloseWriteEnd();
    }

    // Returns once the thread of the executable's window has handled the input
    // sent so far. The harness goes on serving its selection meanwhile, as a
    // paste may wait for it.
    void WaitUntilHandled(XClient& x, const std::string& executable, Window window, int clientX, int clientY)
    {
        Ask(x, "hook " + std::filesystem::path(executable).filename().string(), "ready");
        SyncWithClient(x, window, clientX, clientY);
        Ask(x, "wait " + std::to_string(window), "done");
    }

    // The message text of the system's message box in the window.
    std::string MessageBoxText(XClient& x, Window box)
    {
        const std::string request = "box-text " + std::to_string(box);
        const std::string prefix = "text ";
        std::string answer = Request(x, request);
        if (answer.rfind(prefix, 0) != 0) {
            throw std::runtime_error("input-probe.exe answered '" + answer + "' to '" + request + "'");
        }
        return FromHex(answer.substr(prefix.size()));
    }

private:
    void Ask(XClient& x, const std::string& request, const std::string& expected)
    {
        std::string answer = Request(x, request);
        if (answer != expected) {
            throw std::runtime_error("input-probe.exe answered '" + answer + "' to '" + request + "'");
        }
    }

    std::string Request(XClient& x, const std::string& request)
    {
        std::string line = request + "\n";
        if (write(toHelper_.WriteEnd(), line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            throw std::runtime_error("the Wine helper input-probe.exe takes no more requests");
        }
        std::optional<std::string> answer;
        x.WaitUntil([&] { return (answer = TakeLine()).has_value(); },
                    "input-probe.exe to answer '" + request + "'", kInputProbeTimeout);
        return *answer;
    }

    static std::string FromHex(const std::string& hex)
    {
        std::string bytes;
        for (std::size_t i = 0; i + 1 < hex.size(); i += 2) {
            bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
        }
        return bytes;
    }

    // A whole line from the helper, if one has come.
    std::optional<std::string> TakeLine()
    {
        char c = 0;
        for (;;) {
            pollfd descriptor{fromHelper_.ReadEnd(), POLLIN, 0};
            if (poll(&descriptor, 1, 0) <= 0) {
                return std::nullopt;
            }
            if (read(fromHelper_.ReadEnd(), &c, 1) != 1) {
                throw std::runtime_error("input-probe.exe ended");
            }
            if (c == '\n') {
                return std::exchange(pending_, {});
            }
            if (c != '\r') {
                pending_ += c;
            }
        }
    }

    std::string pending_;

    Pipe toHelper_{"requests to the Wine helper"};
    Pipe fromHelper_{"answers from the Wine helper"};
    std::unique_ptr<ChildProcess> process_;
};

ProgramSession::ProgramSession(Desktop& desktop, ProgramCommand command)
    : desktop_(desktop), command_(std::move(command))
{
    if (!command_.UnderWine()) {
        return;
    }
    EndWineServer();
    XClient& x = desktop_.X();
    wineClipboard_ = std::make_shared<WineClipboard>();
    x.AddListener([state = std::weak_ptr<WineClipboard>(wineClipboard_), own = x.OwnWindow(),
                   clipboard = x.Intern("CLIPBOARD")](const XEvent& event) {
        auto seen = state.lock();
        const XSelectionRequestEvent& request = event.xselectionrequest;
        if (seen && event.type == SelectionRequest && request.selection == clipboard && request.requestor != own) {
            seen->manager = request.requestor;
        }
    });
    Clipboard& selection = desktop_.ClipboardSelection();
    selection.SetAfterRequest([&x] {
        Window owner = XGetSelectionOwner(x.Dpy(), x.Intern("CLIPBOARD"));
        if (owner != None && owner != x.OwnWindow()) {
            Nudge(x, owner);
        }
    });
    x.SetWhileWaiting([state = std::weak_ptr<WineClipboard>(wineClipboard_), &x] {
        auto seen = state.lock();
        for (Window window : {seen ? seen->manager : None, seen ? seen->program : None}) {
            if (window != None) {
                Nudge(x, window);
            }
        }
    }, kQuietNudgeInterval);
    // The manager reads the news of the harness's offer before a probe sent
    // after it, so the probe's answer means the offer is taken in; only the
    // manager's window must be known, from its first request.
    selection.SetSettle([this, &x, &selection] {
        x.WaitUntil([&] { return wineClipboard_->manager != None || selection.Taken(); },
                    "Wine's clipboard manager to ask for the offered text");
        SyncWithClipboardManager();
    });
}

ProgramSession::~ProgramSession()
{
    if (!command_.UnderWine()) {
        return;
    }
    desktop_.X().SetWhileWaiting({}, milliseconds{0});
    desktop_.ClipboardSelection().SetSettle({});
    desktop_.ClipboardSelection().SetAfterRequest({});
    inputProbe_.reset();
    try {
        EndWineServer();
    } catch (const std::exception&) {
        // A destructor must not throw; the next session ends the server again.
    }
}

void ProgramSession::EndWineServer()
{
    RunWineServer(command_, "-k");  // fails, harmlessly, if no server runs
    RunWineServer(command_, "-w");
}

void ProgramSession::SyncWithProgram(const ProgramCommand& program, Window window, int clientX, int clientY)
{
    XClient& x = desktop_.X();
    if (!command_.UnderWine()) {
        SyncWithClient(x, window, clientX, clientY);
        return;
    }
    wineClipboard_->program = window;
    Probe().WaitUntilHandled(x, program.executable, window, clientX, clientY);
    SyncWithClipboardManager();
}

std::string ProgramSession::SystemMessageBoxText(Window box)
{
    if (!command_.UnderWine()) {
        throw std::logic_error("only a Windows program shows the system's message box");
    }
    return Probe().MessageBoxText(desktop_.X(), box);
}

ProgramSession::InputProbe& ProgramSession::Probe()
{
    if (!inputProbe_) {
        inputProbe_ = std::make_unique<InputProbe>(command_);
    }
    return *inputProbe_;
}

void ProgramSession::SyncWithClipboardManager()
{
    XClient& x = desktop_.X();
    Atom clipboard = x.Intern("CLIPBOARD");
    Window manager = wineClipboard_->manager;
    if (manager == None) {
        Window owner = XGetSelectionOwner(x.Dpy(), clipboard);
        manager = owner != x.OwnWindow() ? owner : None;
    }
    if (manager == None) {
        return;  // no text has gone either way between the harness and Wine
    }
    // A selection of the probe's own, so that the manager answers without
    // opening the clipboard; the number tells this answer from a late one.
    const long probe = ++wineClipboard_->probes;
    Atom probeSelection = x.Intern("HEX2ASCII_E2E_PROBE");
    XEvent request{};
    request.xselectionrequest.type = SelectionRequest;
    request.xselectionrequest.owner = manager;
    request.xselectionrequest.requestor = x.OwnWindow();
    request.xselectionrequest.selection = probeSelection;
    request.xselectionrequest.target = x.Intern("TARGETS");
    request.xselectionrequest.property = probeSelection;
    request.xselectionrequest.time = static_cast<Time>(probe);
    XSendEvent(x.Dpy(), manager, False, NoEventMask, &request);
    Nudge(x, manager);
    x.WaitForEvent(
        [&](const XEvent& event) {
            return event.type == SelectionNotify && event.xselection.selection == probeSelection &&
                   event.xselection.time == static_cast<Time>(probe);
        },
        "Wine's clipboard manager to answer a probe");
}

}  // namespace e2e
