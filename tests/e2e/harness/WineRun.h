// A Windows helper run under Wine to its end, its standard output collected:
// the tests' probes that read what Windows' own interfaces tell.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/ProgramCommand.h"

#include <string>

namespace e2e {

struct Outcome {
    ExitStatus status;
    std::string output;
};

// Runs command on the display to its end. The output is read while the program
// runs and taken as it stands once it has ended: Wine's own processes, started
// with it, may hold the pipe open for much longer. Throws after a limit.
Outcome RunToEnd(const ProgramCommand& command, const std::string& displayName);

}  // namespace e2e
