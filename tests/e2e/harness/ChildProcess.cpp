// Starting, watching and stopping the harness's child processes with fork/exec
// and waitpid; nothing is left running when a ChildProcess is destroyed.
#include "tests/e2e/harness/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

// The process's own environment, which MergedEnvironment walks entry by entry.
extern char** environ;

namespace e2e {
namespace {

// How often WaitForExit checks whether the child has ended.
constexpr milliseconds kPollInterval{5};
// How long Stop gives a child to end after SIGTERM before it sends SIGKILL.
constexpr milliseconds kGraceAfterTerm{3000};

// Keeps each inherited entry whose name has no override, then appends each override as name=value,
// so a name never appears twice: DISPLAY=:0 inherited and {DISPLAY: ":5"} give one DISPLAY=:5,
// placed after the inherited entries.
std::vector<std::string> MergedEnvironment(const std::map<std::string, std::string>& overrides)
{
    std::vector<std::string> merged;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string line = *entry;
        std::string name = line.substr(0, line.find('='));
        if (overrides.count(name) == 0) {
            merged.push_back(line);
        }
    }
    for (const auto& [name, value] : overrides) {
        merged.push_back(name + "=" + value);
    }
    return merged;
}

// The pointers point into the strings' own buffers and end with the null that execve needs; they
// stay valid only while the vector of strings lives unchanged.
std::vector<char*> PointersTo(std::vector<std::string>& strings)
{
    std::vector<char*> pointers;
    for (auto& s : strings) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Runs in the forked child: only async-signal-safe calls until exec.
[[noreturn]] void ExecChild(char** argv, char** envp, int nullFd, const ChildOptions& options)
{
    // Should the test process itself be killed (a ctest timeout), its children go with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // /dev/null goes in first, so an explicit standardOutput or standardError set below replaces
    // it.
    if (nullFd >= 0) {
        dup2(nullFd, STDOUT_FILENO);
        dup2(nullFd, STDERR_FILENO);
    }
    if (options.inheritedFd >= 0) {
        // Clearing the descriptor flags drops close-on-exec, so this descriptor stays open across
        // execve.
        fcntl(options.inheritedFd, F_SETFD, 0);
    }
    if (options.standardInput >= 0) {
        dup2(options.standardInput, STDIN_FILENO);
    }
    if (options.standardOutput >= 0) {
        dup2(options.standardOutput, STDOUT_FILENO);
    }
    if (options.standardError >= 0) {
        dup2(options.standardError, STDERR_FILENO);
    }
    // execve searches no PATH, which is why the parent resolved argv[0] beforehand.
    execve(argv[0], argv, envp);
    // Reached only if execve failed; _exit skips the atexit handlers and stdio buffers copied from
    // the parent.
    _exit(127);
}

// A name with a slash is used as given; otherwise the first PATH directory holding an executable
// file of that name wins, and the search falls back to /usr/bin:/bin when PATH is unset.
std::string ResolveExecutable(const std::string& name)
{
    if (name.find('/') != std::string::npos) {
        return name;
    }
    const char* path = std::getenv("PATH");
    std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
    for (std::size_t start = 0; start <= dirs.size();) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) {
            end = dirs.size();
        }
        std::string candidate = dirs.substr(start, end - start) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        start = end + 1;
    }
    throw std::runtime_error("cannot find the executable " + name + " on PATH");
}

// The code is the exit code when the child exited, and the signal number when a signal ended it.
ExitStatus StatusFrom(int raw)
{
    if (WIFEXITED(raw)) {
        return {true, WEXITSTATUS(raw)};
    }
    return {false, WTERMSIG(raw)};
}

}  // namespace

std::string ExitStatus::Describe() const
{
    return exited ? "exit code " + std::to_string(code) : "killed by signal " + std::to_string(code);
}

// Everything the child needs is built before fork, because the child may make only
// async-signal-safe calls until exec.
ChildProcess::ChildProcess(const ChildOptions& options)
{
    if (options.argv.empty()) {
        throw std::invalid_argument("ChildProcess needs a command");
    }
    std::vector<std::string> args = options.argv;
    args[0] = ResolveExecutable(args[0]);
    std::vector<std::string> env = MergedEnvironment(options.environment);
    std::vector<char*> argv = PointersTo(args);
    std::vector<char*> envp = PointersTo(env);
    // O_CLOEXEC keeps this descriptor out of other programs; the child's dup2 copies of it do not
    // carry the flag.
    int nullFd = options.silent ? open("/dev/null", O_WRONLY | O_CLOEXEC) : -1;

    pid_ = fork();
    if (pid_ == 0) {
        ExecChild(argv.data(), envp.data(), nullFd, options);
    }
    // errno is saved before close can overwrite it.
    int forkErrno = errno;
    if (nullFd >= 0) {
        close(nullFd);
    }
    if (pid_ < 0) {
        throw std::runtime_error("fork failed: " + std::string(std::strerror(forkErrno)));
    }
}

ChildProcess::~ChildProcess()
{
    Stop();
}

// The status is cached because a reaped PID can be waited for only once; waitpid returns 0 while
// the child still runs.
std::optional<ExitStatus> ChildProcess::Poll()
{
    if (!status_) {
        int raw = 0;
        if (waitpid(pid_, &raw, WNOHANG) == pid_) {
            status_ = StatusFrom(raw);
        }
    }
    return status_;
}

// Checks every 5 ms; the last Poll catches an exit that happened after the final check.
std::optional<ExitStatus> ChildProcess::WaitForExit(milliseconds timeout)
{
    Deadline deadline(timeout);
    while (!Poll() && !deadline.Expired()) {
        std::this_thread::sleep_for(kPollInterval);
    }
    return Poll();
}

// The blocking waitpid after SIGKILL reaps the child, so no zombie remains once the destructor has
// run.
void ChildProcess::Stop()
{
    if (Poll()) {
        return;
    }
    kill(pid_, SIGTERM);
    if (!WaitForExit(kGraceAfterTerm)) {
        kill(pid_, SIGKILL);
        int raw = 0;
        waitpid(pid_, &raw, 0);
        status_ = StatusFrom(raw);
    }
}

}  // namespace e2e
