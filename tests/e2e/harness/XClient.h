// The harness's own connection to the X server: atoms, a small unmapped window
// of its own for selections and replies, and the one event loop that every wait
// goes through, so that listeners (the clipboard, the bell counter) see each event.
#pragma once

#include "tests/e2e/harness/Deadline.h"

#include <X11/Xlib.h>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class XClient {
public:
    using Listener = std::function<void(const XEvent&)>;

    explicit XClient(const std::string& displayName);
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    Display* Dpy() const { return display_; }
    Window Root() const;
    // An unmapped window of the harness: owner of its selections, target of replies.
    Window OwnWindow() const { return ownWindow_; }
    Atom Intern(const std::string& name);
    // Sends a 32-bit client message of the given type about window to destination
    // (the window itself, or the root window for the window manager), and flushes.
    void SendClientMessage(Window destination, Window window, const std::string& type,
                           const std::array<long, 5>& data, long eventMask);

    // Every event read from now on is shown to the listener first.
    void AddListener(Listener listener);
    // Hands every queued event to the listeners without blocking.
    void Pump();
    // Reads events until one is accepted and returns it; nothing at the deadline.
    std::optional<XEvent> TryWaitForEvent(const std::function<bool(const XEvent&)>& accept, milliseconds timeout);
    // Reads events until one is accepted and returns it; throws at the deadline.
    XEvent WaitForEvent(const std::function<bool(const XEvent&)>& accept, const std::string& what,
                        milliseconds timeout = kDefaultTimeout);
    // Pumps events until the condition holds; throws at the deadline. The condition
    // is checked after every event and at least every few milliseconds.
    void WaitUntil(const std::function<bool()>& condition, const std::string& what,
                   milliseconds timeout = kDefaultTimeout);

    // Called whenever a wait has gone on for the interval with nothing read, as
    // often as that; an empty function stops it.
    void SetWhileWaiting(std::function<void()> quiet, milliseconds interval);

    // The last X protocol error, reset by reading it; errors never end the test process.
    std::string TakeLastError();

private:
    void Dispatch(const XEvent& event);
    void WaitForInput(milliseconds timeout);

    Display* display_ = nullptr;
    Window ownWindow_ = 0;
    std::map<std::string, Atom> atoms_;
    std::vector<Listener> listeners_;
    std::function<void()> whileWaiting_;
    milliseconds quietInterval_{0};
    std::chrono::steady_clock::time_point lastInput_;
};

}  // namespace e2e
