// How the program under test is started: its executable, the launcher that runs
// it (Wine's loader for a Windows program, none for a Linux one), its arguments
// and what its environment needs beside DISPLAY.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"

#include <map>
#include <string>
#include <vector>

namespace e2e {

struct ProgramCommand {
    std::vector<std::string> launcher;
    std::string executable;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    // The Wine prefix that a Windows program runs in; empty for a Linux program.
    std::string winePrefix;
    // A descriptor that becomes the program's standard error, if set.
    int standardError = -1;

    bool UnderWine() const { return !winePrefix.empty(); }
    // The same command for another executable (a copy, a test-only variant).
    ProgramCommand For(const std::string& otherExecutable) const;
    ProgramCommand With(std::vector<std::string> otherArguments) const;
    ChildOptions OnDisplay(const std::string& displayName) const;
    // The instance name of WM_CLASS, for windows that do not carry _NET_WM_PID.
    std::string WmClassName() const;
};

// A Linux executable, run as it is.
ProgramCommand NativeProgram(const std::string& executable);
// A Windows executable, run by Wine's loader in the given prefix.
ProgramCommand WindowsProgram(const std::string& executable, const std::string& winePrefix);
// The program that ctest names: HEX2ASCII_EXE, run under Wine in HEX2ASCII_WINE_PREFIX
// if that is set. Throws if HEX2ASCII_EXE is not set.
ProgramCommand ProgramFromEnvironment();
// Wine's own server program, for ending a prefix's processes.
std::string WineServerExecutable();
// The tests' Windows helper that tells when a program has handled its input
// (wine/InputProbe.cpp, with its hook wine/ProbeHook.cpp beside it).
std::string WineInputProbeHelper();

}  // namespace e2e
