// The start-up benchmark of the Windows program: hex2ascii.exe against a bare
// Win32 window with the same four visible controls (Win32Reference.cpp), both
// run by Wine's loader in the Windows build tree's prefix, in turn on one
// private Xvfb + openbox, with one wineserver for all the runs. Times exec of
// the loader until the main window is mapped and its first paint is complete,
// and reads the peak resident set; prints medians and the ratios.
//
// usage: bench_startup_wine [runs [program.exe [reference.exe]]] (by default the
// Windows build tree's hex2ascii.exe and the reference built beside this)
#include "PrivateXSession.h"
#include "StartupRuns.h"
#include "WindowWatch.h"
#include "WineServer.h"

#include "tests/e2e/harness/ProgramCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

namespace {

constexpr int DefaultRuns = 15;

// The program as the end-to-end tests run it: the loader without address
// randomization, Wine's messages off, no menu builder, Mono or Gecko.
StartupSubject UnderWine(const char* name, const e2e::ProgramCommand& command, const std::string& display)
{
    const e2e::ChildOptions options = command.OnDisplay(display);
    return {name, options.argv, options.environment};
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
    try {
        const PrivateXSession session;
        const e2e::ProgramCommand program =
            e2e::WindowsProgram(argc > 2 ? argv[2] : HEX2ASCII_WINDOWS_PROGRAM, HEX2ASCII_WINE_PREFIX);
        const std::string reference = argc > 3 ? argv[3] : WIN32_REFERENCE_PROGRAM;
        std::vector<StartupSubject> subjects = {
            UnderWine("hex2ascii.exe", program, session.DisplayName()),
            UnderWine("win32_reference", program.For(reference), session.DisplayName()),
        };
        const WineServer server(program, HEX2ASCII_WINE_RUN);
        WindowWatch watch;
        RunAlternating(watch, subjects, runs);
        PrintTable(subjects, runs, "Wine 8 on a private Xvfb + openbox, one wineserver", "win32_reference");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup_wine: %s\n", e.what());
        return 1;
    }
    return 0;
}
