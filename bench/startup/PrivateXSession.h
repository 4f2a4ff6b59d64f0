// A private X session for the start-up benchmark: its own Xvfb with openbox
// managing it, so that runs measure the same thing and nothing else disturbs them.
#pragma once

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

class PrivateXSession {
public:
    // Starts Xvfb on a free display and openbox on it, and returns once openbox
    // manages the screen; sets DISPLAY for this process and its children.
    // Throws std::runtime_error where either does not come up in time.
    PrivateXSession();
    // Stops openbox and Xvfb, by their process ids.
    ~PrivateXSession();
    PrivateXSession(const PrivateXSession&) = delete;
    PrivateXSession& operator=(const PrivateXSession&) = delete;

    const std::string& DisplayName() const { return displayName_; }

private:
    pid_t xvfb_ = -1;
    pid_t openbox_ = -1;
    std::string displayName_;
};

// Starts a program (its path, then its arguments) with DISPLAY as this process has
// it and environment added; gives its process id.
pid_t StartProgram(const std::vector<std::string>& command, const std::map<std::string, std::string>& environment);

struct ProgramUsage {
    long PeakRssKib = 0;
    double CpuMs = 0;   // user and system time, over the whole run
};

// Ends the process (SIGTERM) and waits for it; gives what it used.
ProgramUsage StopProgram(pid_t pid);
