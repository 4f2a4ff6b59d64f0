// Starting the session bus and the AT-SPI bus launcher, waiting until the
// accessibility bus's address is on the root window, and stopping it all.
#include "tests/e2e/harness/AccessibilityBus.h"

#include "tests/e2e/harness/WindowProperties.h"

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

constexpr const char* kBusLauncher = "/usr/libexec/at-spi-bus-launcher";

// The first line that fd gives, read before the deadline.
std::string ReadLine(int fd, const Deadline& deadline, const std::string& what)
{
    std::string line;
    while (line.find('\n') == std::string::npos) {
        pollfd watched{fd, POLLIN, 0};
        if (deadline.Expired() || poll(&watched, 1, static_cast<int>(deadline.Remaining().count())) != 1) {
            throw TimeoutError(what, deadline.Timeout());
        }
        char buffer[256];
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0) {
            throw std::runtime_error(what + ": the output ended");
        }
        line.append(buffer, static_cast<std::size_t>(count));
    }
    return line.substr(0, line.find('\n'));
}

bool Exists(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

}  // namespace

std::string MakeTemporaryDirectory(const std::string& purpose)
{
    std::string path = "/tmp/hex2ascii-" + purpose + "-XXXXXX";
    if (mkdtemp(path.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary directory for " + purpose);
    }
    return path;
}

void RemoveDirectory(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::vector<pid_t> ProcessesWith(const std::string& variable)
{
    std::vector<pid_t> found;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream environ(entry.path() / "environ");
        for (std::string line; std::getline(environ, line, '\0');) {
            if (line == variable) {
                found.push_back(std::stoi(name));
                break;
            }
        }
    }
    return found;
}

void EndProcesses(const std::vector<pid_t>& pids)
{
    for (const pid_t pid : pids) {
        if (Exists(pid)) {
            kill(pid, SIGTERM);
        }
    }
    const Deadline deadline(milliseconds(3000));
    for (const pid_t pid : pids) {
        while (Exists(pid) && !deadline.Expired()) {
            std::this_thread::sleep_for(milliseconds(10));   // a bounded poll: they are not our children
        }
        if (Exists(pid)) {
            kill(pid, SIGKILL);
        }
    }
}

AccessibilityBus::AccessibilityBus(Desktop& desktop) : runtimeDirectory_(MakeTemporaryDirectory("a11y"))
{
    try {
        int pipeFds[2];
        if (pipe2(pipeFds, O_CLOEXEC) != 0) {
            throw std::runtime_error("cannot make a pipe for the session bus");
        }
        ChildOptions session;
        session.argv = {"dbus-daemon", "--session", "--nofork", "--nopidfile",
                        "--address=unix:path=" + runtimeDirectory_ + "/bus", "--print-address"};
        session.standardOutput = pipeFds[1];
        session_ = std::make_unique<ChildProcess>(session);
        close(pipeFds[1]);
        const Deadline deadline(kDefaultTimeout);
        sessionAddress_ = ReadLine(pipeFds[0], deadline, "the session bus's address");
        close(pipeFds[0]);

        ChildOptions launcher;
        launcher.argv = {kBusLauncher, "--launch-immediately"};
        launcher.environment = SessionEnvironment();
        launcher.environment["DISPLAY"] = desktop.DisplayName();
        launcher.silent = true;
        launcher_ = std::make_unique<ChildProcess>(launcher);
        while ((address_ = TextProperty(desktop.X(), desktop.X().Root(), "AT_SPI_BUS").value_or("")).empty()) {
            if (deadline.Expired()) {
                throw TimeoutError("the accessibility bus's address on the root window", deadline.Timeout());
            }
            std::this_thread::sleep_for(milliseconds(10));   // the launcher tells no one else
        }
    } catch (...) {
        Stop();
        throw;
    }
}

AccessibilityBus::~AccessibilityBus()
{
    Stop();
}

void AccessibilityBus::Stop()
{
    // The launcher ends the accessibility bus it started; the registry, which
    // that bus started and which left it for init, and anything else the
    // session started, carry the session's runtime directory in their
    // environment, and are ended by their PIDs.
    launcher_.reset();
    session_.reset();
    EndProcesses(ProcessesWith("XDG_RUNTIME_DIR=" + runtimeDirectory_));
    RemoveDirectory(runtimeDirectory_);
}

std::map<std::string, std::string> AccessibilityBus::SessionEnvironment() const
{
    return {{"DBUS_SESSION_BUS_ADDRESS", sessionAddress_}, {"XDG_RUNTIME_DIR", runtimeDirectory_}};
}

}  // namespace e2e
