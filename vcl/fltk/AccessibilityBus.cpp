// Finding the buses: the addresses from the environment and the root window,
// and a bounded check that a D-Bus server answers at each.
#include "vcl/fltk/AccessibilityBus.h"

#include "vcl/fltk/Display.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;
// For both buses together: what a user would not notice after the first paint,
// and what a loaded machine's daemons need to answer.
constexpr std::chrono::milliseconds Bound{500};

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string RootWindowProperty(const char* name)
{
    const Atom atom = XInternAtom(fl_display, name, True);   // none where no one ever set it
    if (atom == None) {
        return {};
    }
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long left = 0;
    unsigned char* data = nullptr;
    std::string value;
    if (XGetWindowProperty(fl_display, RootWindow(fl_display, fl_screen), atom, 0, 1024, False, AnyPropertyType,
                           &type, &format, &count, &left, &data) == Success
        && data != nullptr) {
        if (format == 8) {
            value.assign(reinterpret_cast<const char*>(data), count);
        }
        XFree(data);
    }
    return value;
}

std::string AccessibilityBusAddress()
{
    const std::string address = Environment("AT_SPI_BUS_ADDRESS");
    return !address.empty() ? address : RootWindowProperty("AT_SPI_BUS");
}

std::string SessionBusAddress()
{
    const std::string address = Environment("DBUS_SESSION_BUS_ADDRESS");
    if (!address.empty()) {
        return address;
    }
    const std::string runtime = Environment("XDG_RUNTIME_DIR");
    struct stat status {};
    const std::string socket = runtime + "/bus";
    return !runtime.empty() && stat(socket.c_str(), &status) == 0 && S_ISSOCK(status.st_mode)
               ? "unix:path=" + socket
               : std::string();
}

// The value of key in a D-Bus address's first unix: entry, %-escapes undone.
std::optional<std::string> AddressValue(const std::string& address, const std::string& key)
{
    const std::string entry = address.substr(0, address.find(';'));
    if (entry.rfind("unix:", 0) != 0) {
        return std::nullopt;
    }
    const std::size_t start = entry.find(key + "=", 5);
    if (start == std::string::npos || (start != 5 && entry[start - 1] != ',')) {
        return std::nullopt;
    }
    const std::string escaped = entry.substr(start + key.size() + 1, entry.find(',', start) - start - key.size() - 1);
    std::string value;
    for (std::size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] == '%' && i + 2 < escaped.size()) {
            const char digits[3] = {escaped[i + 1], escaped[i + 2], '\0'};
            value += static_cast<char>(std::strtol(digits, nullptr, 16));
            i += 2;
        } else {
            value += escaped[i];
        }
    }
    return value;
}

bool WaitFor(int fd, short events, Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    pollfd watched{fd, events, 0};
    return left > 0 && poll(&watched, 1, static_cast<int>(left)) == 1 && (watched.revents & events) != 0;
}

// Connects to the server at address and asks to be let in as this user:
// a server that answers OK is alive; one that does not answer in time is not.
bool ServerAnswers(const std::string& address, Clock::time_point deadline)
{
    sockaddr_un place{};
    place.sun_family = AF_UNIX;
    std::size_t length = 0;
    if (const auto path = AddressValue(address, "path"); path && path->size() < sizeof place.sun_path) {
        std::memcpy(place.sun_path, path->data(), path->size());
        length = offsetof(sockaddr_un, sun_path) + path->size() + 1;
    } else if (const auto name = AddressValue(address, "abstract"); name && name->size() + 1 < sizeof place.sun_path) {
        std::memcpy(place.sun_path + 1, name->data(), name->size());   // a name that starts with a zero byte
        length = offsetof(sockaddr_un, sun_path) + 1 + name->size();
    } else {
        return false;
    }
    const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return false;
    }
    bool answered = false;
    const bool connected = connect(fd, reinterpret_cast<const sockaddr*>(&place), static_cast<socklen_t>(length)) == 0
                           || (errno == EINPROGRESS && WaitFor(fd, POLLOUT, deadline));
    if (connected) {
        std::string uid;
        for (const char digit : std::to_string(getuid())) {
            static const char hex[] = "0123456789abcdef";
            uid += hex[static_cast<unsigned char>(digit) >> 4];
            uid += hex[static_cast<unsigned char>(digit) & 0xF];
        }
        const std::string request = std::string(1, '\0') + "AUTH EXTERNAL " + uid + "\r\n";
        char reply[3] = {};
        answered = send(fd, request.data(), request.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(request.size())
                   && WaitFor(fd, POLLIN, deadline) && recv(fd, reply, 2, 0) == 2 && std::strcmp(reply, "OK") == 0;
    }
    close(fd);
    return answered;
}

} // namespace

bool AccessibilityBusAnswers()
{
    if (Environment("NO_AT_BRIDGE") == "1") {
        return false;
    }
    EnsureDisplay();
    const std::string accessibility = AccessibilityBusAddress();
    const std::string session = SessionBusAddress();
    if (accessibility.empty() || session.empty()) {
        return false;
    }
    const Clock::time_point deadline = Clock::now() + Bound;
    return ServerAnswers(session, deadline) && ServerAnswers(accessibility, deadline);
}
