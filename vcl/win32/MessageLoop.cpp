// Getting, translating and dispatching messages, with the message in dispatch
// kept for the controls that ask what brought it.
#include "vcl/win32/MessageLoop.h"

#include "vcl/controls/DispatchGuard.h"
#include "vcl/win32/ApplicationWindow.h"
#include "vcl/win32/FocusReport.h"
#include "vcl/toolkit/Toolkit.h"
#include "vcl/win32/PeerWindow.h"

#include <utility>

namespace {

const MSG* current = nullptr;
std::function<void()> onTerminationRequest;
// The thread message that says calls are queued; a modal loop of the system's
// drops it, so each one runs every call queued by then.
constexpr UINT QueuedCallsMessage = WM_APP + 1;

// Sets the message in dispatch for as long as it is dispatched: a modal
// form's loop inside a click handler dispatches messages of its own.
class TCurrentMessage {
public:
    explicit TCurrentMessage(const MSG& message) : previous_(std::exchange(current, &message)) {}
    ~TCurrentMessage() { current = previous_; }
    TCurrentMessage(const TCurrentMessage&) = delete;
    TCurrentMessage& operator=(const TCurrentMessage&) = delete;

private:
    const MSG* previous_;
};

// A form's keys go to the dialog manager, which moves the focus and turns
// Enter and Escape into IDOK and IDCANCEL; it dispatches the rest itself.
void Dispatch(MSG& message)
{
    const TCurrentMessage dispatching(message);
    HWND root = message.hwnd != nullptr ? GetAncestor(message.hwnd, GA_ROOT) : nullptr;
    if (root != nullptr && TPeerWindow::Of(root) != nullptr && IsDialogMessageW(root, &message)) {
        return;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
}

void Handle(MSG& message)
{
    if (message.hwnd == nullptr && message.message == QueuedCallsMessage) {
        Toolkit().RunQueuedCalls();
    } else if (message.message == WM_QUIT) {
        if (onTerminationRequest) {
            onTerminationRequest();
        }
    } else {
        Dispatch(message);
    }
}

} // namespace

void PrepareMessageLoop(std::function<void()> terminationRequested, const std::string& applicationTitle)
{
    static bool prepared = false;
    if (prepared) {
        return;
    }
    onTerminationRequest = std::move(terminationRequested);
    SetSessionEndHandler([] { onTerminationRequest(); });
    SetApplicationTitle(applicationTitle);
    prepared = true;
}

void WaitForMessage()
{
    Guarded([] {
        MSG message{};
        // Messages sent from other threads and processes are handled in here.
        const bool received = PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE) != 0;
        if (received) {
            Handle(message);
        }
        // After each message and before each wait, so that what the messages sent
        // meanwhile changed is told at once.
        ReportFocus();
        if (!received) {
            MsgWaitForMultipleObjectsEx(0, nullptr, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE);
        }
    });
}

void WakeLoop()
{
    PostThreadMessageW(GetCurrentThreadId(), QueuedCallsMessage, 0, 0);
}

const MSG* CurrentMessage()
{
    return current;
}
