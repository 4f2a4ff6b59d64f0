// Finding processes by their environment through /proc, and ending them by PID
// with a bounded wait, as they are not the harness's children to wait for.
#include "tests/e2e/harness/OtherProcesses.h"

#include "tests/e2e/harness/Deadline.h"

#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

namespace e2e {

namespace {

bool Exists(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t close = text.rfind(')');
    return close != std::string::npos && close + 2 < text.size() && text[close + 2] != 'Z';
}

}  // namespace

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

}  // namespace e2e
