// Processes on the machine that the harness did not start itself, such as what
// a session bus or an input method left for init: found by their environment,
// and ended by their PIDs.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace e2e {

// The processes that have variable (NAME=value) in their environment.
std::vector<pid_t> ProcessesWith(const std::string& variable);
// Ends processes that are not the harness's children by their PIDs: SIGTERM,
// a bounded wait for them to go, then SIGKILL.
void EndProcesses(const std::vector<pid_t>& pids);

}  // namespace e2e
