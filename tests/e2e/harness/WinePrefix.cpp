// Making the tests' Wine prefix with wineboot and regedit, and ending its
// wineserver with wineserver -k, which ends this prefix's processes only.
#include "tests/e2e/harness/WinePrefix.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace e2e {
namespace {

const std::string kWine = "/usr/lib/wine/wine64";
const std::string kWineServer = "/usr/lib/wine/wineserver";
// Making a prefix takes Wine a while on a busy machine.
constexpr milliseconds kMakeTimeout{std::chrono::minutes(3)};

// The program's font and Wine's interface fonts (the system message box, the
// default GUI font) stand for Japanese faces on Windows; Wine has none of them.
const char* const kFontReplacements =
    "REGEDIT4\r\n\r\n"
    "[HKEY_CURRENT_USER\\Software\\Wine\\Fonts\\Replacements]\r\n"
    "\"\xEF\xBC\xAD\xEF\xBC\xB3 \xEF\xBC\xB0\xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF\"=\"IPAPGothic\"\r\n"
    "\"MS UI Gothic\"=\"IPAPGothic\"\r\n"
    "\"Tahoma\"=\"IPAPGothic\"\r\n"
    "\"MS Shell Dlg\"=\"IPAPGothic\"\r\n"
    "\"MS Shell Dlg 2\"=\"IPAPGothic\"\r\n"
    "\"Microsoft Sans Serif\"=\"IPAPGothic\"\r\n\r\n";

// regedit reads a file of UTF-16 for anything beyond ASCII.
void WriteUtf16File(const std::string& path, const std::string& utf8)
{
    std::u16string text;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto byte = static_cast<unsigned char>(utf8[i]);
        const std::size_t length = byte < 0x80 ? 1 : byte < 0xE0 ? 2 : 3;   // nothing here lies beyond U+FFFF
        char16_t unit = length == 1 ? byte : length == 2 ? byte & 0x1F : byte & 0x0F;
        for (std::size_t k = 1; k < length; ++k) {
            unit = static_cast<char16_t>(unit << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F));
        }
        text += unit;
        i += length;
    }
    std::ofstream out(path, std::ios::binary);
    out.put('\xFF').put('\xFE');
    for (const char16_t unit : text) {
        out.put(static_cast<char>(unit & 0xFF)).put(static_cast<char>(unit >> 8));
    }
}

}  // namespace

WinePrefix::WinePrefix(std::string path, const std::string& displayName) : path_(std::move(path))
{
    if (!std::filesystem::exists(path_ + "/.made")) {
        Make(displayName);
    }
}

WinePrefix::~WinePrefix()
{
    Stop();
}

void WinePrefix::Stop() const
{
    ChildOptions kill;
    kill.argv = {kWineServer, "-k"};
    kill.environment = {{"WINEPREFIX", path_}};
    kill.silent = true;
    ChildProcess(kill).WaitForExit(kDefaultTimeout);
    WaitForServer();
}

std::map<std::string, std::string> WinePrefix::Environment(const std::string& displayName) const
{
    // No Mono or Gecko installers, and no menu entries in the user's desktop.
    return {{"DISPLAY", displayName},
            {"WINEPREFIX", path_},
            {"WINEDEBUG", "-all"},
            {"WINEDLLOVERRIDES", "mscoree,mshtml=;winemenubuilder.exe=d"}};
}

std::vector<std::string> WinePrefix::Command(const std::vector<std::string>& arguments) const
{
    std::vector<std::string> argv{kWine};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

void WinePrefix::Run(const std::vector<std::string>& arguments, const std::string& displayName) const
{
    ChildOptions options;
    options.argv = Command(arguments);
    options.environment = Environment(displayName);
    options.silent = true;
    ChildProcess process(options);
    const std::optional<ExitStatus> status = process.WaitForExit(kMakeTimeout);
    if (!status || !status->exited || status->code != 0) {
        throw std::runtime_error("wine64 " + arguments.front() + " failed in " + path_);
    }
}

// The marker is written last, so that a prefix made halfway is made again.
void WinePrefix::Make(const std::string& displayName) const
{
    std::filesystem::remove_all(path_);
    Run({"wineboot", "-i"}, displayName);
    const std::string fonts = path_ + "/hex2ascii-fonts.reg";
    WriteUtf16File(fonts, kFontReplacements);
    Run({"regedit", "/S", fonts}, displayName);
    WaitForServer();
    std::ofstream(path_ + "/.made");
}

// wineserver -w returns once the server has ended, which writes the registry out.
void WinePrefix::WaitForServer() const
{
    ChildOptions wait;
    wait.argv = {kWineServer, "-w"};
    wait.environment = {{"WINEPREFIX", path_}};
    wait.silent = true;
    ChildProcess(wait).WaitForExit(kMakeTimeout);
}

}  // namespace e2e
