// What a Japanese desktop session gives its programs for typing: ibus with its
// XIM server, the Anthy engine chosen and, where asked for, its panel, on a
// private session bus, with a home of its own so that no settings or caches of
// the machine's are read or written.
// Everything it started is stopped by PID when it goes away.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/SessionBus.h"
#include "tests/e2e/harness/TemporaryDirectory.h"
#include "tests/e2e/harness/WindowTree.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

class InputMethodSession {
public:
    // Whether ibus's panel runs, which shows what is being composed. It chooses
    // the engine again, some time after it starts.
    enum class Panel { Off, Running };

    // Returns once the XIM server is registered on the display and Anthy is the
    // engine that a new input context gets, in its Latin mode (typing goes through as it is).
    explicit InputMethodSession(Desktop& desktop, Panel panel = Panel::Off);
    ~InputMethodSession();
    InputMethodSession(const InputMethodSession&) = delete;
    InputMethodSession& operator=(const InputMethodSession&) = delete;

    // What a program needs to type through it: the input method named in
    // XMODIFIERS, and a UTF-8 locale.
    static std::map<std::string, std::string> ProgramEnvironment();

private:
    std::map<std::string, std::string> DaemonEnvironment(Desktop& desktop) const;
    void WriteSettings() const;
    void Stop();
    // A method's reply on ibus's bus as dbus-send prints it; empty for an error.
    std::string Call(const std::string& destination, const std::string& object,
                     const std::vector<std::string>& method) const;
    // The engine that ibus gives a new input context, empty while it has none.
    std::string GlobalEngine() const;
    void WaitForEngine(Desktop& desktop, const std::string& engine);

    SessionBus bus_;
    TemporaryDirectory home_;
    std::string address_;
    std::unique_ptr<ChildProcess> daemon_;
};

// The popup in which ibus's panel shows what is being composed, where it is on
// the screen; nothing while it does not show.
std::optional<Rect> CompositionWindow(XClient& x);

}  // namespace e2e
