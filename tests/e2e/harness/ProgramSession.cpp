// Waiting for a program under Wine, where the X client that answers is not the
// one that handles input. Wine's thread of a window reads X events only when it
// is about to wait for messages: it turns keys and clicks into queued messages
// and answers a drag-and-drop probe at once, before it has handled them. So a
// first probe shows that the input has been read, and a second, sent after the
// first was answered, is read only once the thread has handled what it queued
// and waits again. The CLIPBOARD of a Windows program is served by Wine's
// clipboard manager, a thread of explorer.exe with an X connection of its own,
// which takes in every text the harness offers and takes the selection over
// once a program has copied: both after the fact. It too reads X events only
// when it waits, and answers a selection request sent straight to its window,
// which makes the probe that it has caught up. Meanwhile it holds the clipboard
// open, and a program's copy or paste then fails; so the harness waits for it
// after each offer. Wine writes out what it sends while handling the last event
// it has read only once it reads the next, so every request to it is followed
// by a message it ignores.
#include "tests/e2e/harness/ProgramSession.h"

#include "tests/e2e/harness/ClientSync.h"

#include <stdexcept>

namespace e2e {
namespace {

// wineserver -k ends the processes at once; -w returns when the server is gone.
constexpr milliseconds kServerEndTimeout{20000};

// A client message of a type no one knows, which Wine reads and drops.
void Nudge(XClient& x, Window window)
{
    x.SendClientMessage(window, window, "HEX2ASCII_E2E_NUDGE", {0, 0, 0, 0, 0}, NoEventMask);
}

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

}  // namespace

// What the harness has seen of Wine's clipboard manager; shared with the
// listener, which outlives the session on the desktop's connection.
struct ProgramSession::WineClipboard {
    Window manager = None;
    int targetRequests = 0;
    long probes = 0;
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
                   clipboard = x.Intern("CLIPBOARD"), targets = x.Intern("TARGETS")](const XEvent& event) {
        auto seen = state.lock();
        const XSelectionRequestEvent& request = event.xselectionrequest;
        if (seen && event.type == SelectionRequest && request.selection == clipboard && request.requestor != own) {
            seen->manager = request.requestor;
            seen->targetRequests += request.target == targets ? 1 : 0;
        }
    });
    Clipboard& selection = desktop_.ClipboardSelection();
    selection.SetAfterRequest([&x] {
        Window owner = XGetSelectionOwner(x.Dpy(), x.Intern("CLIPBOARD"));
        if (owner != None && owner != x.OwnWindow()) {
            Nudge(x, owner);
        }
    });
    selection.SetSettle([this, &x, &selection] {
        const int before = wineClipboard_->targetRequests;
        x.WaitUntil([&] { return wineClipboard_->targetRequests > before || selection.Taken(); },
                    "Wine's clipboard manager to ask for the offered text's targets");
        SyncWithProgram(None, 0, 0);
    });
}

ProgramSession::~ProgramSession()
{
    if (!command_.UnderWine()) {
        return;
    }
    desktop_.ClipboardSelection().SetSettle({});
    desktop_.ClipboardSelection().SetAfterRequest({});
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

void ProgramSession::SyncWithProgram(Window window, int clientX, int clientY)
{
    XClient& x = desktop_.X();
    if (window != None) {
        if (!command_.UnderWine()) {
            SyncWithClient(x, window, clientX, clientY);
            return;
        }
        SyncWithClient(x, window, clientX, clientY, [&] { Nudge(x, window); });
        SyncWithClient(x, window, clientX, clientY, [&] { Nudge(x, window); });
    }
    if (!command_.UnderWine()) {
        return;
    }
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
