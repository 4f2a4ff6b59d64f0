// Starting the AT-SPI bus launcher on a private session bus, waiting until the
// accessibility bus's address is on the root window, and stopping it all.
#include "tests/e2e/harness/AccessibilityBus.h"

#include "tests/e2e/harness/WindowProperties.h"

#include <thread>

namespace e2e {

namespace {

constexpr const char* kBusLauncher = "/usr/libexec/at-spi-bus-launcher";

}  // namespace

AccessibilityBus::AccessibilityBus(Desktop& desktop)
{
    ChildOptions launcher;
    launcher.argv = {kBusLauncher, "--launch-immediately"};
    launcher.environment = SessionEnvironment();
    launcher.environment["DISPLAY"] = desktop.DisplayName();
    launcher.silent = true;
    launcher_ = std::make_unique<ChildProcess>(launcher);
    const Deadline deadline(kDefaultTimeout);
    while ((address_ = TextProperty(desktop.X(), desktop.X().Root(), "AT_SPI_BUS").value_or("")).empty()) {
        if (deadline.Expired()) {
            throw TimeoutError("the accessibility bus's address on the root window", deadline.Timeout());
        }
        std::this_thread::sleep_for(milliseconds(10));   // the launcher tells no one else
    }
}

AccessibilityBus::~AccessibilityBus()
{
    // The launcher ends the accessibility bus it started; the session bus ends
    // the registry, which that bus started, with the rest of the session.
    launcher_.reset();
}

std::map<std::string, std::string> AccessibilityBus::SessionEnvironment() const
{
    return session_.Environment();
}

}  // namespace e2e
