// The Wine prefix's server for a whole benchmark: started once, with Wine's own
// services, before the first run, so that each run times the program's start
// and not theirs; ended with the benchmark.
#pragma once

#include "tests/e2e/harness/ProgramCommand.h"

#include <string>

class WineServer {
public:
    // Makes sure of the prefix (wineRun --prefix, the Windows build tree's
    // wrapper), starts its server and brings Wine's services up under it with
    // wineboot, on DISPLAY. Throws std::runtime_error where one of them fails.
    WineServer(const e2e::ProgramCommand& command, const std::string& wineRun);
    // wineserver -k, and waits until the server has gone.
    ~WineServer();
    WineServer(const WineServer&) = delete;
    WineServer& operator=(const WineServer&) = delete;

private:
    void StartServices() const;

    e2e::ProgramCommand command_;
};
