// Starting the private session bus, reading its address, and ending it with
// whatever the session started.
#include "tests/e2e/harness/SessionBus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

namespace e2e {

namespace {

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

SessionBus::SessionBus() : runtimeDirectory_(MakeTemporaryDirectory("session"))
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
        daemon_ = std::make_unique<ChildProcess>(session);
        close(pipeFds[1]);
        const Deadline deadline(kDefaultTimeout);
        address_ = ReadLine(pipeFds[0], deadline, "the session bus's address");
        close(pipeFds[0]);
    } catch (...) {
        Stop();
        throw;
    }
}

SessionBus::~SessionBus()
{
    Stop();
}

void SessionBus::Stop()
{
    // What the bus started, and what left it for init, carry the session's
    // runtime directory in their environment.
    daemon_.reset();
    EndProcesses(ProcessesWith("XDG_RUNTIME_DIR=" + runtimeDirectory_));
    RemoveDirectory(runtimeDirectory_);
}

std::map<std::string, std::string> SessionBus::Environment() const
{
    return {{"DBUS_SESSION_BUS_ADDRESS", address_}, {"XDG_RUNTIME_DIR", runtimeDirectory_}};
}

}  // namespace e2e
