// The XDND messages Enter, Position and Leave, as a drag source sends them; the
// target's XdndStatus reply to Position is the sign that it has caught up.
#include "tests/e2e/harness/ClientSync.h"

#include "tests/e2e/harness/WindowProperties.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace e2e {
namespace {

constexpr long kHighestXdndVersion = 5;

void SendXdnd(XClient& x, Window window, const std::string& message, const std::array<long, 5>& data)
{
    x.SendClientMessage(window, window, message, data, NoEventMask);
}

}  // namespace

void SyncWithClient(XClient& x, Window window, int clientX, int clientY)
{
    std::vector<long> aware = LongsProperty(x, window, "XdndAware");
    if (aware.empty()) {
        throw std::runtime_error("the window is not XdndAware, so the harness cannot wait for it to catch up");
    }
    long version = std::min(aware.front(), kHighestXdndVersion);
    long source = static_cast<long>(x.OwnWindow());
    int rootX = 0;
    int rootY = 0;
    Window child = None;
    XTranslateCoordinates(x.Dpy(), window, x.Root(), clientX, clientY, &rootX, &rootY, &child);

    SendXdnd(x, window, "XdndEnter",
             {source, version << 24, static_cast<long>(x.Intern("text/plain;charset=utf-8")), 0, 0});
    SendXdnd(x, window, "XdndPosition",
             {source, 0, (static_cast<long>(rootX) << 16) | rootY, CurrentTime,
              static_cast<long>(x.Intern("XdndActionCopy"))});
    Atom status = x.Intern("XdndStatus");
    x.WaitForEvent(
        [&](const XEvent& event) {
            return event.type == ClientMessage && event.xclient.message_type == status &&
                   static_cast<Window>(event.xclient.data.l[0]) == window;
        },
        "the program to answer a drag-and-drop probe (XdndStatus)");
    SendXdnd(x, window, "XdndLeave", {source, 0, 0, 0, 0});
}

}  // namespace e2e
