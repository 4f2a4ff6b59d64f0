// Starts and ends the prefix's wineserver around the runs, through the end-to-end
// harness's command of a Windows program (the loader, its environment).
#include "WineServer.h"

#include "tests/e2e/harness/ChildProcess.h"

#include <cstdlib>
#include <stdexcept>

namespace {

// Making the prefix, or wineboot's first start of the services, takes long on a busy machine.
constexpr e2e::milliseconds WineStartTimeout{300000};
constexpr e2e::milliseconds ServerEndTimeout{20000};
// The server stays this long (seconds) once no program of the prefix runs, so
// that it ends by itself should the benchmark be killed; each run ends well inside it.
constexpr const char* Linger = "-p60";

int Run(const std::vector<std::string>& argv, const e2e::ProgramCommand& command, e2e::milliseconds timeout)
{
    e2e::ChildOptions options;
    options.argv = argv;
    options.environment = command.environment;
    if (const char* display = std::getenv("DISPLAY")) {
        options.environment["DISPLAY"] = display;
    }
    options.silent = true;
    e2e::ChildProcess process(options);
    const auto status = process.WaitForExit(timeout);
    if (!status) {
        throw std::runtime_error(argv.front() + " " + argv.back() + " did not end in time");
    }
    return status->exited ? status->code : -1;
}

void EndServer(const e2e::ProgramCommand& command)
{
    Run({e2e::WineServerExecutable(), "-k"}, command, ServerEndTimeout);
    Run({e2e::WineServerExecutable(), "-w"}, command, ServerEndTimeout);
}

} // namespace

WineServer::WineServer(const e2e::ProgramCommand& command, const std::string& wineRun) : command_(command)
{
    if (Run({wineRun, "--prefix"}, command_, WineStartTimeout) != 0) {
        throw std::runtime_error("the Wine prefix " + command_.winePrefix + " could not be made");
    }
    // 2: a server runs in the prefix already, from something else, with Wine's
    // services on another display.
    if (const int code = Run({e2e::WineServerExecutable(), Linger}, command_, WineStartTimeout); code != 0) {
        throw std::runtime_error(code == 2 ? "a wineserver runs in " + command_.winePrefix +
                                                 " already (end it with " + wineRun + " --stop)"
                                           : "the wineserver of " + command_.winePrefix + " did not start");
    }
    try {
        StartServices();
    } catch (...) {
        EndServer(command_);
        throw;
    }
}

void WineServer::StartServices() const
{
    std::vector<std::string> wineboot = command_.launcher;
    wineboot.push_back("wineboot");
    if (Run(wineboot, command_, WineStartTimeout) != 0) {
        throw std::runtime_error("wineboot did not bring up Wine's services in " + command_.winePrefix);
    }
}

WineServer::~WineServer()
{
    try {
        EndServer(command_);
    } catch (const std::exception&) {
        // A destructor must not throw; the server ends by itself after its linger.
    }
}
