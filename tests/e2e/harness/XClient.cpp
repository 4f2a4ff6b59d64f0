// The harness's X connection and its event loop: every wait reads events through
// Dispatch, so listeners never miss one, and waits by poll() on the connection.
#include "tests/e2e/harness/XClient.h"

#include <poll.h>

#include <algorithm>
#include <stdexcept>

namespace e2e {
namespace {

// The longest WaitUntil goes without rechecking its condition when no events arrive.
constexpr milliseconds kConditionRecheck{10};

// Windows of the program come and go (a dialog closes while we read it): an X
// error is recorded for the caller, never fatal to the test run.
std::string lastXError;

// Replaces Xlib's default handler, which would end the process. The return value is ignored by
// Xlib. Only the latest error is kept, overwriting any earlier one.
int RecordXError(Display* display, XErrorEvent* error)
{
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    lastXError = std::string(text) + " (request " + std::to_string(error->request_code) + ")";
    return 0;
}

}  // namespace

XClient::XClient(const std::string& displayName)
{
    display_ = XOpenDisplay(displayName.c_str());
    if (display_ == nullptr) {
        throw std::runtime_error("cannot open X display " + displayName);
    }
    // The handler is process-wide, so errors from every connection land in the one lastXError.
    XSetErrorHandler(RecordXError);
    // 1x1 and never mapped. PropertyChangeMask lets the window receive PropertyNotify events for
    // properties set on it.
    ownWindow_ = XCreateSimpleWindow(display_, Root(), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, ownWindow_, PropertyChangeMask);
    XFlush(display_);
}

XClient::~XClient()
{
    XDestroyWindow(display_, ownWindow_);
    XCloseDisplay(display_);
}

Window XClient::Root() const
{
    return DefaultRootWindow(display_);
}

Atom XClient::Intern(const std::string& name)
{
    auto found = atoms_.find(name);
    if (found != atoms_.end()) {
        return found->second;
    }
    // With only_if_exists False, the server creates the atom if it does not exist yet, so the
    // result is never None for a valid name. Later calls are served from atoms_.
    Atom atom = XInternAtom(display_, name.c_str(), False);
    atoms_.emplace(name, atom);
    return atom;
}

void XClient::SendClientMessage(Window destination, Window window, const std::string& type,
                                const std::array<long, 5>& data, long eventMask)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = Intern(type);
    // Format 32 means the payload is read as the five longs in data.l. eventMask chooses which
    // clients selecting on destination receive it.
    event.xclient.format = 32;
    for (std::size_t i = 0; i < data.size(); ++i) {
        event.xclient.data.l[i] = data[i];
    }
    XSendEvent(display_, destination, False, eventMask, &event);
    XFlush(display_);
}

void XClient::AddListener(Listener listener)
{
    listeners_.push_back(std::move(listener));
}

void XClient::Dispatch(const XEvent& event)
{
    for (const auto& listener : listeners_) {
        listener(event);
    }
}

void XClient::Pump()
{
    // Flushes first, so the replies and events that earlier requests cause can arrive. XPending
    // then reads only what is available, without blocking.
    XFlush(display_);
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        Dispatch(event);
    }
}

// Without whileWaiting_, this just polls the connection for the timeout. With it, the callback
// runs once nothing has been read for quietInterval_, and the poll lasts at most that interval.
// For example, with a 200 ms interval and 1000 ms left, the poll ends after 200 ms, and the next
// call runs the callback.
void XClient::WaitForInput(milliseconds timeout)
{
    pollfd descriptor{ConnectionNumber(display_), POLLIN, 0};
    if (!whileWaiting_) {
        poll(&descriptor, 1, static_cast<int>(timeout.count()));
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const auto quietFor = std::chrono::duration_cast<milliseconds>(now - lastInput_);
    if (quietFor >= quietInterval_) {
        whileWaiting_();
        XFlush(display_);
        lastInput_ = now;
    }
    if (poll(&descriptor, 1, static_cast<int>(std::min(timeout, quietInterval_).count())) > 0) {
        lastInput_ = std::chrono::steady_clock::now();
    }
}

void XClient::SetWhileWaiting(std::function<void()> quiet, milliseconds interval)
{
    whileWaiting_ = std::move(quiet);
    quietInterval_ = interval;
    lastInput_ = std::chrono::steady_clock::now();
}

std::optional<XEvent> XClient::TryWaitForEvent(const std::function<bool(const XEvent&)>& accept,
                                               milliseconds timeout)
{
    Deadline deadline(timeout);
    XFlush(display_);
    for (;;) {
        // Events that are not accepted are still dispatched, then dropped. The deadline is checked
        // only once the queue is empty, so an accepted event that is already queued is returned
        // even after the deadline.
        while (XPending(display_) > 0) {
            XEvent event;
            XNextEvent(display_, &event);
            Dispatch(event);
            if (accept(event)) {
                return event;
            }
        }
        if (deadline.Expired()) {
            return std::nullopt;
        }
        WaitForInput(deadline.Remaining());
    }
}

XEvent XClient::WaitForEvent(const std::function<bool(const XEvent&)>& accept, const std::string& what,
                             milliseconds timeout)
{
    std::optional<XEvent> event = TryWaitForEvent(accept, timeout);
    if (!event) {
        throw TimeoutError(what, timeout);
    }
    return *event;
}

void XClient::WaitUntil(const std::function<bool()>& condition, const std::string& what, milliseconds timeout)
{
    Deadline deadline(timeout);
    for (;;) {
        // Pumps before each check, so listeners have seen every event that the condition may
        // depend on.
        Pump();
        if (condition()) {
            return;
        }
        if (deadline.Expired()) {
            throw TimeoutError(what, timeout);
        }
        // Waits at most kConditionRecheck, so conditions that change without an X event are still
        // noticed. A process exiting is one example.
        WaitForInput(std::min(deadline.Remaining(), kConditionRecheck));
    }
}

std::string XClient::TakeLastError()
{
    std::string error;
    // The swap leaves lastXError empty, so each error is reported once.
    error.swap(lastXError);
    return error;
}

}  // namespace e2e
