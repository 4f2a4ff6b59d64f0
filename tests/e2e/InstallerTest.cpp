// The Windows installer under Wine, as a user meets it: `msiexec /i` of the
// package (HEX2ASCII_MSI) with no user interface installs the program for the
// user alone, into the tests' Wine prefix (HEX2ASCII_WINE_PREFIX); the Start
// menu then has the shortcut "変換！", Programs and Features the product; the
// program that the shortcut runs converts as the built one (HEX2ASCII_EXE) does;
// and `msiexec /x` takes all of it away again, leaving the prefix's files as they
// were. What Windows shows of the installation is read by the Windows helper
// wine/InstallProbe.cpp through Windows' own interfaces (the shell's link object,
// the installer's product queries, the uninstall keys). Whatever happens, the
// test uninstalls the package before it ends, and removes any product of the
// package's upgrade code that an interrupted run left before it begins.

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/ProgramCommand.h"
#include "tests/e2e/harness/ProgramSession.h"
#include "tests/e2e/harness/ProgramUnderTest.h"
#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/WindowProperties.h"
#include "tests/e2e/harness/WineRun.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#ifndef HEX2ASCII_INSTALL_PROBE
#define HEX2ASCII_INSTALL_PROBE ""
#endif
#ifndef HEX2ASCII_PROGRAM_ICON
#define HEX2ASCII_PROGRAM_ICON ""
#endif

namespace e2e {
namespace {

namespace fs = std::filesystem;

const std::string kShortcutName = "変換！";
const std::string kProductName = "hex2ascii";
const std::string kPublisher = "hex2ascii developers";
// Where a per-user package puts a program, below the user's profile.
const std::string kInstalledProgramTail = "\\AppData\\Local\\Programs\\hex2ascii\\hex2ascii.exe";
// A Wine program's start and an installation take seconds on a loaded machine.

std::string RequiredEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') {
        throw std::runtime_error(std::string(name) + " must be set (see tests/e2e/wine/WineTests.cmake)");
    }
    return value;
}

std::string FileContents(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) {
        parts.push_back(part);
    }
    return parts;
}

// The records of a helper's output, each a line of fields separated by tabs.
std::vector<std::vector<std::string>> Records(const std::string& output, const std::string& kind)
{
    std::vector<std::vector<std::string>> records;
    for (const std::string& line : Split(output, '\n')) {
        std::vector<std::string> fields = Split(line, '\t');
        if (!fields.empty() && fields[0] == kind) {
            records.push_back(fields);
        }
    }
    return records;
}

struct InstalledProduct {
    std::string code;
    std::string context;  // user, machine, managed or unknown
    std::string name;
    std::string publisher;
    std::string version;
    std::string icon;
};

struct PackageState {
    std::string productCode;
    std::string upgradeCode;
    std::string version;
    std::vector<InstalledProduct> installed;  // the products of the package's upgrade code
};

struct UninstallEntry {
    std::string root;  // HKCU or HKLM
    std::string key;
    std::string displayName;
    std::string publisher;
    std::string displayVersion;
    std::string uninstallString;
    std::string installLocation;
};

struct Shortcut {
    std::string scope;  // user or common
    std::string name;
    std::string target;
    std::string workingDirectory;
    std::string icon;
    std::string iconIndex;
};

class InstallerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(std::string(HEX2ASCII_INSTALL_PROBE), "") << "this build has no install-probe.exe";
        package_ = RequiredEnvironment("HEX2ASCII_MSI");
        builtProgram_ = RequiredEnvironment("HEX2ASCII_EXE");
        ProgramCommand program = ProgramFromEnvironment();
        ASSERT_TRUE(program.UnderWine()) << "HEX2ASCII_WINE_PREFIX must name the tests' Wine prefix";
        ASSERT_TRUE(fs::exists(package_)) << package_ << " is missing: build the windows preset first";
        prefix_ = program.winePrefix;
        desktop_ = std::make_unique<Desktop>();
        session_ = std::make_unique<ProgramSession>(*desktop_, program);
        packagePath_ = WindowsPath(package_);

        // A product of this upgrade code that an earlier run left installed (one
        // stopped before its TearDown) goes first: the prefix is the tests' own.
        PackageState state = QueryPackage();
        for (const InstalledProduct& leftover : state.installed) {
            std::cerr << "uninstalling " << leftover.code << ' ' << leftover.version
                      << ", left installed by an earlier run\n";
            Msiexec("/x", leftover.code);
        }
        ASSERT_TRUE(QueryPackage().installed.empty()) << "a product of the package's upgrade code is installed";
        ASSERT_FALSE(ShortcutNamed(kShortcutName).has_value()) << "the Start menu has a " << kShortcutName;
        ASSERT_TRUE(EntriesNamed(kProductName).empty()) << "Programs and Features lists " << kProductName;
        before_ = PrefixFiles();
    }

    void TearDown() override
    {
        if (installed_) {
            try {
                int code = Msiexec("/x", packagePath_);
                EXPECT_EQ(code, 0) << "msiexec /x " << packagePath_ << " in TearDown";
            } catch (const std::exception& error) {
                ADD_FAILURE() << "uninstalling in TearDown: " << error.what();
            }
        }
        session_.reset();
        desktop_.reset();
    }

    ProgramCommand Wine(const std::string& executable, std::vector<std::string> arguments) const
    {
        return session_->Command().For(executable).With(std::move(arguments));
    }

    // msiexec with no user interface: "/i" or "/x" of a package or product code.
    // Its exit code; its log is printed if that is not 0.
    int Msiexec(const std::string& action, const std::string& what)
    {
        fs::path log = fs::temp_directory_path() / ("hex2ascii-msiexec-" + std::to_string(getpid()) + ".log");
        fs::remove(log);
        Outcome outcome = RunToEnd(Wine("msiexec", {action, what, "/qn", "/l*", WindowsPath(log)}),
                                   desktop_->DisplayName());
        if (!outcome.status.exited || outcome.status.code != 0) {
            std::cerr << "msiexec " << action << ' ' << what << ": " << outcome.status.Describe() << '\n';
            std::string text = FileContents(log);
            std::cerr << (text.size() > 8000 ? text.substr(text.size() - 8000) : text) << '\n';
        }
        fs::remove(log);
        return outcome.status.exited ? outcome.status.code : -1;
    }

    std::string Probe(std::vector<std::string> arguments)
    {
        Outcome outcome = RunToEnd(Wine(HEX2ASCII_INSTALL_PROBE, std::move(arguments)), desktop_->DisplayName());
        if (!outcome.status.exited || outcome.status.code != 0) {
            throw std::runtime_error("install-probe.exe failed: " + outcome.status.Describe());
        }
        return outcome.output;
    }

    PackageState QueryPackage()
    {
        std::string output = Probe({"products", packagePath_});
        std::vector<std::vector<std::string>> package = Records(output, "package");
        if (package.size() != 1 || package[0].size() != 4) {
            throw std::runtime_error("install-probe.exe did not describe the package:\n" + output);
        }
        PackageState state{package[0][1], package[0][2], package[0][3], {}};
        for (std::vector<std::string>& r : Records(output, "product")) {
            r.resize(7);
            state.installed.push_back({r[1], r[2], r[3], r[4], r[5], r[6]});
        }
        return state;
    }

    std::vector<UninstallEntry> EntriesNamed(const std::string& displayName)
    {
        std::vector<UninstallEntry> entries;
        for (std::vector<std::string>& r : Records(Probe({"uninstall-entries"}), "entry")) {
            r.resize(8);
            if (r[3] == displayName) {
                entries.push_back({r[1], r[2], r[3], r[4], r[5], r[6], r[7]});
            }
        }
        return entries;
    }

    std::vector<Shortcut> Shortcuts()
    {
        std::vector<Shortcut> shortcuts;
        for (std::vector<std::string>& r : Records(Probe({"shortcuts"}), "shortcut")) {
            r.resize(7);
            shortcuts.push_back({r[1], r[2], r[3], r[4], r[5], r[6]});
        }
        return shortcuts;
    }

    std::optional<Shortcut> ShortcutNamed(const std::string& name)
    {
        for (const Shortcut& shortcut : Shortcuts()) {
            if (shortcut.name == name) {
                return shortcut;
            }
        }
        return std::nullopt;
    }

    // A file of this machine as Wine names it: on drive Z:, the root of a prefix's
    // file system, as Wine makes it.
    std::string WindowsPath(const fs::path& unixPath) const
    {
        std::error_code error;
        if (fs::canonical(fs::path(prefix_) / "dosdevices" / "z:", error) != "/") {
            throw std::runtime_error("drive Z: of " + prefix_ + " is not the root directory");
        }
        std::string path = fs::absolute(unixPath).lexically_normal().string();
        std::replace(path.begin(), path.end(), '/', '\\');
        return "Z:" + path;
    }

    // A file of the prefix's drives as the harness reaches it, by the drive's link.
    fs::path UnixPath(const std::string& windowsPath) const
    {
        if (windowsPath.size() < 3 || windowsPath[1] != ':' || windowsPath[2] != '\\') {
            throw std::runtime_error("not a path on a drive: " + windowsPath);
        }
        std::string drive(1, static_cast<char>(std::tolower(static_cast<unsigned char>(windowsPath[0]))));
        std::string rest = windowsPath.substr(3);
        std::replace(rest.begin(), rest.end(), '\\', '/');
        return fs::path(prefix_) / "dosdevices" / (drive + ":") / rest;
    }

    // Every file and folder of the prefix's drive C:, folders with a trailing "/".
    // Windows Installer's own folders are left out, though not what is in them:
    // C:\windows\Installer (the packages it keeps) and the user's
    // %APPDATA%\Microsoft\Installer (the product icons). Windows has them from the
    // start; Wine makes them at the first installation and keeps them.
    std::set<std::string> PrefixFiles() const
    {
        std::set<std::string> files;
        fs::path drive = fs::path(prefix_) / "drive_c";
        for (auto it = fs::recursive_directory_iterator(drive, fs::directory_options::skip_permission_denied);
             it != fs::recursive_directory_iterator(); ++it) {
            std::string relative = it->path().lexically_relative(drive).string();
            bool folder = it->is_directory() && !it->is_symlink();
            bool installersOwn =
                relative == "windows/Installer" || relative.ends_with("/AppData/Roaming/Microsoft/Installer");
            if (folder && installersOwn) {
                continue;
            }
            files.insert(relative + (folder ? "/" : ""));
        }
        return files;
    }

    static std::string Difference(const std::set<std::string>& before, const std::set<std::string>& after)
    {
        std::string text;
        for (const std::string& file : before) {
            if (after.count(file) == 0) {
                text += "\n  gone: " + file;
            }
        }
        for (const std::string& file : after) {
            if (before.count(file) == 0) {
                text += "\n  left: " + file;
            }
        }
        return text;
    }

    std::string package_;
    std::string packagePath_;
    std::string builtProgram_;
    std::string prefix_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<ProgramSession> session_;
    std::set<std::string> before_;
    bool installed_ = false;
};

TEST_F(InstallerTest, InstallsForTheUserRunsFromTheStartMenuAndUninstallsWithoutATrace)
{
    ASSERT_EQ(Msiexec("/i", packagePath_), 0) << "msiexec /i " << packagePath_ << " /qn";
    installed_ = true;

    // The product, installed for this user alone, as Programs and Features shows it.
    PackageState state = QueryPackage();
    ASSERT_EQ(state.installed.size(), 1u) << "products of upgrade code " << state.upgradeCode;
    const InstalledProduct& product = state.installed[0];
    EXPECT_EQ(product.code, state.productCode);
    EXPECT_EQ(product.context, "user");
    EXPECT_EQ(product.name, kProductName);
    EXPECT_EQ(product.publisher, kPublisher);
    EXPECT_EQ(product.version, state.version);
    ASSERT_FALSE(product.icon.empty()) << "the product has no icon";
    EXPECT_EQ(FileContents(UnixPath(product.icon)), FileContents(HEX2ASCII_PROGRAM_ICON))
        << "the product's icon " << product.icon << " is not the program's";

    // Its uninstall entry. Windows keeps a per-user product's under HKCU; Wine
    // writes every product's under HKLM.
    std::vector<UninstallEntry> entries = EntriesNamed(kProductName);
    ASSERT_EQ(entries.size(), 1u) << "uninstall entries named " << kProductName;
    EXPECT_EQ(entries[0].key, product.code);
    EXPECT_EQ(entries[0].publisher, kPublisher);
    EXPECT_EQ(entries[0].displayVersion, state.version);
    EXPECT_EQ(entries[0].uninstallString, "MsiExec.exe /X" + product.code);

    // The shortcut in the user's Start menu, to the installed program, with its icon.
    std::vector<Shortcut> shortcuts = Shortcuts();
    auto named = [](const Shortcut& s) { return s.name == kShortcutName; };
    ASSERT_EQ(std::count_if(shortcuts.begin(), shortcuts.end(), named), 1) << "shortcuts named " << kShortcutName;
    Shortcut shortcut = *ShortcutNamed(kShortcutName);
    EXPECT_EQ(shortcut.scope, "user") << "the shortcut is in the all-users Start menu";
    ASSERT_TRUE(shortcut.target.ends_with(kInstalledProgramTail)) << "the shortcut's target: " << shortcut.target;
    const std::string folder = shortcut.target.substr(0, shortcut.target.size() - std::string("hex2ascii.exe").size());
    EXPECT_EQ(shortcut.workingDirectory, folder);
    EXPECT_EQ(entries[0].installLocation, folder) << "the installed location that Programs and Features shows";
    EXPECT_EQ(shortcut.icon, product.icon);
    EXPECT_EQ(shortcut.iconIndex, "0");
    const fs::path installedProgram = UnixPath(shortcut.target);
    ASSERT_TRUE(fs::is_regular_file(installedProgram)) << installedProgram;
    EXPECT_EQ(FileContents(installedProgram), FileContents(builtProgram_))
        << "the installed program is not the one built";

    // The program that the shortcut runs, used as a person would.
    {
        ProgramUnderTest program(*session_, session_->Command().For(installedProgram.string()));
        EXPECT_EQ(WmName(desktop_->X(), program.MainWindow()), kShortcutName) << "the window's caption";
        {
            MainWindowDriver ui(*desktop_, program);
            ui.Type("4a4B");
            EXPECT_EQ(ui.ConvertAndReadOutput(), "JK");
        }
        RequestClose(desktop_->X(), program.MainWindow());
        std::optional<ExitStatus> status = program.WaitForExit();
        ASSERT_TRUE(status.has_value()) << "the installed program still runs after its window was closed";
        EXPECT_TRUE(status->exited && status->code == 0) << status->Describe();
    }

    ASSERT_EQ(Msiexec("/x", packagePath_), 0) << "msiexec /x " << packagePath_ << " /qn";
    installed_ = false;
    EXPECT_TRUE(QueryPackage().installed.empty()) << "the product is still installed";
    EXPECT_TRUE(EntriesNamed(kProductName).empty()) << "the uninstall entry is still there";
    EXPECT_FALSE(ShortcutNamed(kShortcutName).has_value()) << "the shortcut is still there";
    EXPECT_FALSE(fs::exists(installedProgram)) << installedProgram;
    EXPECT_FALSE(fs::exists(installedProgram.parent_path())) << installedProgram.parent_path();
    EXPECT_FALSE(fs::exists(UnixPath(product.icon))) << product.icon;
    std::set<std::string> after = PrefixFiles();
    EXPECT_TRUE(after == before_) << "the prefix's drive C: after the uninstallation:" << Difference(before_, after);
}

}  // namespace
}  // namespace e2e
