// regedit /S with a file of the harness's own, in UTF-16 with its byte order
// mark: regedit reads names beyond ASCII only so, whatever the locale.
#include "tests/e2e/harness/WineRegistry.h"

#include "tests/e2e/harness/Utf8.h"

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <iostream>
#include <stdexcept>

namespace e2e {
namespace {

constexpr milliseconds kRegeditTimeout{60000};

std::string Utf16LittleEndian(const std::string& utf8)
{
    std::string bytes = "\xFF\xFE";
    const auto put = [&bytes](char32_t unit) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>((unit >> 8) & 0xFF);
    };
    for (char32_t c : DecodeUtf8(utf8)) {
        if (c < 0x10000) {
            put(c);
        } else {
            put(0xD800 + ((c - 0x10000) >> 10));
            put(0xDC00 + ((c - 0x10000) & 0x3FF));
        }
    }
    return bytes;
}

// A file of the harness's own that goes with the object.
class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& contents)
    {
        std::string pattern = "/tmp/hex2ascii-e2e-XXXXXX.reg";
        const int fd = mkstemps(pattern.data(), 4);
        if (fd < 0) {
            throw std::runtime_error("cannot create a registry file for regedit");
        }
        path_ = pattern;
        const bool written = write(fd, contents.data(), contents.size()) == static_cast<ssize_t>(contents.size());
        close(fd);
        if (!written) {
            throw std::runtime_error("cannot write the registry file " + path_);
        }
    }
    ~TemporaryFile() { unlink(path_.c_str()); }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    // As Wine's drive Z: names it.
    std::string WindowsPath() const
    {
        std::string path = "Z:" + path_;
        std::replace(path.begin(), path.end(), '/', '\\');
        return path;
    }

private:
    std::string path_;
};

}  // namespace

void ImportIntoWineRegistry(ProgramSession& session, const std::string& registryText)
{
    const TemporaryFile file(Utf16LittleEndian(registryText));
    ChildOptions options =
        session.Command().For("regedit").With({"/S", file.WindowsPath()}).OnDisplay(session.Screen().DisplayName());
    options.silent = true;
    ChildProcess regedit(options);
    const std::optional<ExitStatus> status = regedit.WaitForExit(kRegeditTimeout);
    if (!status) {
        throw TimeoutError("regedit to import " + file.WindowsPath(), kRegeditTimeout);
    }
    if (!status->exited || status->code != 0) {
        throw std::runtime_error("regedit could not import " + file.WindowsPath() + ": " + status->Describe());
    }
}

WineRegistryChange::WineRegistryChange(ProgramSession& session, const std::string& change, std::string undo)
    : session_(session), undo_(std::move(undo))
{
    ImportIntoWineRegistry(session_, change);
}

WineRegistryChange::~WineRegistryChange()
{
    try {
        Undo();
    } catch (const std::exception& failure) {
        // The prefix keeps the change: the tests after this one would run with it.
        std::cerr << "the Wine prefix could not be given back its registry: " << failure.what() << '\n';
    }
}

void WineRegistryChange::Undo()
{
    if (!undone_) {
        undone_ = true;
        ImportIntoWineRegistry(session_, undo_);
    }
}

}  // namespace e2e
