// An EWMH window manager announces itself with _NET_SUPPORTING_WM_CHECK on the
// root window, naming a window of its own that carries the same property; both
// are set once it has taken over the screen.
#include "tests/e2e/harness/WindowManager.h"

#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/WindowProperties.h"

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

}  // namespace

WindowManager::WindowManager(XClient& x, const std::string& displayName)
{
    ChildOptions options;
    options.argv = {"openbox", "--sm-disable"};
    options.environment = {{"DISPLAY", displayName}};
    options.silent = true;
    process_ = std::make_unique<ChildProcess>(options);
    x.WaitUntil([&] { return Manages(x) || process_->Poll().has_value(); }, "openbox to manage the screen");
    if (auto ended = process_->Poll()) {
        throw std::runtime_error("openbox ended at start-up with " + ended->Describe());
    }
    // Announced is not yet ready: wait until it answers a request.
    SyncWithWindowManager(x);
}

}  // namespace e2e
