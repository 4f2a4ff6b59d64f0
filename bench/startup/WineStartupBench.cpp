// The start-up benchmark of the Windows program: hex2ascii.exe against a bare
// Win32 window with the same four visible controls (Win32Reference.cpp): bare,
// with the program's manifest, and with the manifest and an application window
// that owns it, as the program's forms are owned; all run by Wine's loader in
// the Windows build tree's prefix, in turn on one private Xvfb + openbox, with
// one wineserver for all the runs. Times exec of the loader until the main window is mapped and its
// first paint is complete, reads the CPU time and peak resident set; prints
// medians and the program's ratios to each reference.
//
// usage: bench_startup_wine [runs [program.exe [reference.exe...]]] (by default
// the Windows build tree's hex2ascii.exe and the references built beside this)
#include "PrivateXSession.h"
#include "StartupRuns.h"
#include "WindowWatch.h"
#include "WineServer.h"

#include "tests/e2e/harness/ProgramCommand.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr int DefaultRuns = 15;

// The program as the end-to-end tests run it: the loader without address
// randomization, Wine's messages off, no menu builder, Mono or Gecko.
StartupSubject UnderWine(const e2e::ProgramCommand& command, const std::string& display)
{
    const e2e::ChildOptions options = command.OnDisplay(display);
    return {std::filesystem::path(command.executable).stem().string(), options.argv, options.environment};
}

// The program first, then the references.
std::vector<std::string> Executables(int argc, char** argv)
{
    std::vector<std::string> executables = {argc > 2 ? argv[2] : HEX2ASCII_WINDOWS_PROGRAM};
    if (argc > 3) {
        executables.insert(executables.end(), argv + 3, argv + argc);
    } else {
        executables.insert(executables.end(),
                           {WIN32_REFERENCE_PROGRAM, WIN32_MANIFEST_REFERENCE_PROGRAM, WIN32_OWNED_REFERENCE_PROGRAM});
    }
    return executables;
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
    try {
        const std::vector<std::string> executables = Executables(argc, argv);
        const PrivateXSession session;
        const e2e::ProgramCommand program = e2e::WindowsProgram(executables.front(), HEX2ASCII_WINE_PREFIX);
        std::vector<StartupSubject> subjects;
        for (const std::string& executable : executables) {
            subjects.push_back(UnderWine(program.For(executable), session.DisplayName()));
        }
        const WineServer server(program, HEX2ASCII_WINE_RUN);
        WindowWatch watch;
        RunAlternating(watch, subjects, runs);
        PrintTable(subjects, runs, "Wine 8 on a private Xvfb + openbox, one wineserver", subjects[1].Name);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup_wine: %s\n", e.what());
        return 1;
    }
    return 0;
}
