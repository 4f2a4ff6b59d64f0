// Starting the Windows program through wine64 and finding its windows by name,
// size and transient-for, as Wine maps the Win32 windows to X windows.
#include "tests/e2e/harness/WineProgram.h"

#include "tests/e2e/harness/WindowProperties.h"
#include "tests/e2e/harness/WindowTree.h"

#include <chrono>
#include <stdexcept>

namespace e2e {
namespace {

// Wine starts slowly on a busy machine, the first time in a prefix most of all.
constexpr milliseconds kStartTimeout{std::chrono::seconds(90)};

std::string BaseName(const std::string& path)
{
    // For "/a/b/prog.exe" gives "prog.exe". Without a slash, npos + 1 wraps to 0 and the whole
    // string is kept.
    return path.substr(path.find_last_of('/') + 1);
}

ChildOptions WineOptions(const WinePrefix& prefix, const std::string& executable, const std::string& displayName)
{
    ChildOptions options;
    options.argv = prefix.Command({executable});
    options.environment = prefix.Environment(displayName);
    return options;
}

}  // namespace

WineProgram::WineProgram(Desktop& desktop, const WinePrefix& prefix, const std::string& executable,
                         const std::string& mainCaption)
    : desktop_(desktop),
      wmClassName_(BaseName(executable)),
      process_(WineOptions(prefix, executable, desktop.DisplayName()))
{
    XClient& x = desktop_.X();
    // Each check first throws if the process has ended, so a crash is reported at once rather than
    // after kStartTimeout. main_ is set whenever the window is shown, even before it has the
    // focus. A timeout throws from the constructor.
    x.WaitUntil(
        [&] {
            ThrowIfEnded("before its main window showed");
            std::optional<Window> shown = ShownWindowNamed(mainCaption);
            main_ = shown ? *shown : None;
            return shown && HasFocus(x, *shown);
        },
        "the main window of " + executable + " to show under Wine and take the focus", kStartTimeout);
}

// Returns the first match in tree order. An absent _NET_WM_NAME is an empty optional, which never
// compares equal to caption.
std::optional<Window> WineProgram::ShownWindowNamed(const std::string& caption)
{
    XClient& x = desktop_.X();
    for (Window window : ProgramWindows(x, Pid(), wmClassName_)) {
        if (IsShown(x, window) && TextProperty(x, window, "_NET_WM_NAME") == caption) {
            return window;
        }
    }
    return std::nullopt;
}

Window WineProgram::ApplicationWindow()
{
    // This relies on main_, which the constructor has set, and uses the main window's
    // WM_TRANSIENT_FOR as the application window.
    const std::optional<Window> owner = TransientFor(desktop_.X(), main_);
    if (!owner) {
        throw std::runtime_error("the main window belongs to no application window");
    }
    return *owner;
}

Window WineProgram::WaitForDialog(const std::string& what)
{
    XClient& x = desktop_.X();
    Window found = None;
    x.WaitUntil(
        [&] {
            ThrowIfEnded("while waiting for " + what);
            // found is reset on each round, so a dialog that closed since the last check is not
            // kept. When several windows match, the last one in tree order wins.
            found = None;
            for (Window window : ProgramWindows(x, Pid(), wmClassName_)) {
                if (IsShown(x, window) && TransientFor(x, window) == main_) {
                    found = window;
                }
            }
            return found != None && HasFocus(x, found);
        },
        what + " to show and take the focus");
    return found;
}

void WineProgram::WaitUntilClosed(Window dialog, const std::string& what)
{
    XClient& x = desktop_.X();
    // IsShown is also false for a destroyed dialog, so this works for both an unmapped dialog and
    // a destroyed one.
    x.WaitUntil([&] { return !IsShown(x, dialog) && HasFocus(x, main_); },
                what + " to close and the main window to have the focus again");
}

std::optional<ExitStatus> WineProgram::WaitForExit(milliseconds timeout)
{
    return process_.WaitForExit(timeout);
}

void WineProgram::ThrowIfEnded(const std::string& during)
{
    // Poll gives a status only once the process has ended.
    if (auto ended = process_.Poll()) {
        throw std::runtime_error("the program ended " + during + " with " + ended->Describe());
    }
}

}  // namespace e2e
