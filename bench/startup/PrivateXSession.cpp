// Starts and stops the private Xvfb + openbox session and the programs measured in it.
#include "PrivateXSession.h"

#include "WaitForEvent.h"

#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

// Bounds both the wait for Xvfb to report its display and the wait for openbox to frame the probe
// window.
constexpr auto StartDeadline = std::chrono::seconds(20);

pid_t Spawn(const char* program, const char* const* arguments,
            const std::map<std::string, std::string>& environment = {})
{
    const pid_t pid = fork();
    if (pid < 0) {
        throw std::runtime_error(std::string("cannot fork for ") + program);
    }
    // The child sets the added variables on its own copy of the environment, so this process keeps
    // its own. _exit with 127 leaves a failed exec without running this process's exit handlers.
    if (pid == 0) {
        for (const auto& [name, value] : environment) {
            setenv(name.c_str(), value.c_str(), 1);
        }
        execvp(program, const_cast<char* const*>(arguments));
        _exit(127);
    }
    return pid;
}

// Xvfb writes the number of the display it found free to the descriptor it is given.
std::string StartXvfb(pid_t& pid)
{
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        throw std::runtime_error("cannot create a pipe for Xvfb");
    }
    // The pipe's write end is inherited across exec and named to Xvfb by its number as text.
    const std::string fd = std::to_string(pipeFds[1]);
    const char* const arguments[] = {"Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24",
                                     "-nolisten", "tcp", nullptr};
    pid = Spawn("Xvfb", arguments);
    // With this process's write end closed, Xvfb exiting without writing ends the read instead of
    // leaving it blocked.
    close(pipeFds[1]);
    std::string number;
    pollfd readable{pipeFds[0], POLLIN, 0};
    char c = 0;
    // Each character gets the whole deadline anew. The loop stops at a newline, a timeout, end of
    // file or an error, so "1\n" gives ":1".
    while (poll(&readable, 1, static_cast<int>(std::chrono::milliseconds(StartDeadline).count())) > 0 &&
           read(pipeFds[0], &c, 1) == 1 && c != '\n') {
        number += c;
    }
    close(pipeFds[0]);
    if (number.empty()) {
        throw std::runtime_error("Xvfb did not report a display");
    }
    return ":" + number;
}

// openbox announces itself before it has finished starting; only once it
// reparents a new window into a frame does it manage windows as it will for
// the programs measured. A small probe window shows when that is.
void WaitForWindowManager()
{
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        throw std::runtime_error("cannot connect to the private Xvfb");
    }
    const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display, probe, StructureNotifyMask);
    XMapWindow(display, probe);
    const auto deadline = std::chrono::steady_clock::now() + StartDeadline;
    XEvent event;
    bool managed = false;
    // WaitForEvent returns false once the deadline passes, which ends the loop with managed still
    // false.
    while (!managed && WaitForEvent(display, event, deadline)) {
        managed = event.type == ReparentNotify && event.xreparent.window == probe;
    }
    XCloseDisplay(display);
    if (!managed) {
        throw std::runtime_error("openbox did not start managing windows");
    }
}

void Stop(pid_t pid)
{
    // A process id that was never set stays at -1 and is skipped; kill(-1, …) would signal every
    // process this user may signal.
    if (pid > 0) {
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
}

} // namespace

PrivateXSession::PrivateXSession()
{
    displayName_ = StartXvfb(xvfb_);
    // Set before openbox is spawned, so that both openbox and WaitForWindowManager's
    // XOpenDisplay(nullptr) use this display.
    setenv("DISPLAY", displayName_.c_str(), 1);
    try {
        const char* const arguments[] = {"openbox", nullptr};
        openbox_ = Spawn("openbox", arguments);
        WaitForWindowManager();
    } catch (...) {
        Stop(openbox_);
        Stop(xvfb_);
        throw;
    }
}

PrivateXSession::~PrivateXSession()
{
    Stop(openbox_);
    Stop(xvfb_);
}

pid_t StartProgram(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment)
{
    std::vector<const char*> arguments;
    for (const std::string& argument : command) {
        arguments.push_back(argument.c_str());
    }
    arguments.push_back(nullptr);
    // The strings in arguments point into command, which outlives the fork.
    return Spawn(arguments.front(), arguments.data(), environment);
}

namespace {

double Milliseconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) * 1000.0 + static_cast<double>(time.tv_usec) / 1000.0;
}

} // namespace

ProgramUsage StopProgram(pid_t pid)
{
    kill(pid, SIGTERM);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    // On Linux ru_maxrss is in KiB. For example, 1 s 500000 µs of user time plus 0.2 s of system
    // time gives 1700 ms.
    return {usage.ru_maxrss, Milliseconds(usage.ru_utime) + Milliseconds(usage.ru_stime)};
}
