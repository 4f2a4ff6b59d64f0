// The commands of a Linux and of a Windows program. Wine's loader and server are
// the ones CMake found (HEX2ASCII_WINE_LOADER, HEX2ASCII_WINESERVER), the helper
// the one it built (HEX2ASCII_WINE_INPUT_PROBE); the loader runs the program in
// its own process, so the PID is the program's.
#include "tests/e2e/harness/ProgramCommand.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#ifndef HEX2ASCII_WINE_LOADER
#define HEX2ASCII_WINE_LOADER ""
#endif
#ifndef HEX2ASCII_WINESERVER
#define HEX2ASCII_WINESERVER ""
#endif
#ifndef HEX2ASCII_WINE_INPUT_PROBE
#define HEX2ASCII_WINE_INPUT_PROBE ""
#endif

namespace e2e {
namespace {

std::string FileName(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

std::string Required(const char* value, const std::string& what)
{
    if (value == nullptr || *value == '\0') {
        throw std::runtime_error(what + " is not known to this build: configure it with HEX2ASCII_WINDOWS_BUILD");
    }
    return value;
}

}  // namespace

ProgramCommand ProgramCommand::For(const std::string& otherExecutable) const
{
    ProgramCommand other = *this;
    other.executable = otherExecutable;
    return other;
}

ProgramCommand ProgramCommand::With(std::vector<std::string> otherArguments) const
{
    ProgramCommand other = *this;
    other.arguments = std::move(otherArguments);
    return other;
}

ChildOptions ProgramCommand::OnDisplay(const std::string& displayName) const
{
    ChildOptions options;
    options.argv = launcher;
    options.argv.push_back(executable);
    options.argv.insert(options.argv.end(), arguments.begin(), arguments.end());
    options.environment = environment;
    options.environment["DISPLAY"] = displayName;
    options.standardError = standardError;
    return options;
}

std::string ProgramCommand::WmClassName() const
{
    std::string name = FileName(executable);
    if (UnderWine()) {
        // Wine names the class after the executable's file in lower case.
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    }
    return name;
}

ProgramCommand NativeProgram(const std::string& executable)
{
    ProgramCommand command;
    command.executable = executable;
    return command;
}

ProgramCommand WindowsProgram(const std::string& executable, const std::string& winePrefix)
{
    ProgramCommand command;
    // Without address randomization, as the build tree's wine-run runs Wine:
    // Debian's Wine has no preloader, and a heap put at random over the shared
    // user data page ends about one start in 1,500 at once with exit code 1.
    // setarch runs the loader in its own process, so the PID stays the program's.
    command.launcher = {"setarch", "x86_64", "--addr-no-randomize", Required(HEX2ASCII_WINE_LOADER, "Wine's loader")};
    command.executable = executable;
    command.winePrefix = winePrefix;
    // Wine's own messages off, unless HEX2ASCII_WINEDEBUG asks for some (such as
    // +clipboard); no menu entries, file types, Mono or Gecko set up in the
    // user's desktop or the prefix behind the tests' back.
    const char* debug = std::getenv("HEX2ASCII_WINEDEBUG");
    command.environment = {{"WINEPREFIX", winePrefix},
                           {"WINEDEBUG", debug != nullptr && *debug != '\0' ? debug : "-all"},
                           {"WINEDLLOVERRIDES", "winemenubuilder.exe=d;mscoree,mshtml="}};
    return command;
}

ProgramCommand ProgramFromEnvironment()
{
    const char* executable = std::getenv("HEX2ASCII_EXE");
    if (executable == nullptr || *executable == '\0') {
        throw std::runtime_error("HEX2ASCII_EXE must name the installed program to test");
    }
    const char* prefix = std::getenv("HEX2ASCII_WINE_PREFIX");
    if (prefix != nullptr && *prefix != '\0') {
        return WindowsProgram(executable, prefix);
    }
    return NativeProgram(executable);
}

std::string WineServerExecutable()
{
    return Required(HEX2ASCII_WINESERVER, "Wine's server");
}

std::string WineInputProbeHelper()
{
    return Required(HEX2ASCII_WINE_INPUT_PROBE, "The Windows helper input-probe.exe");
}

}  // namespace e2e
