// The XDND messages as a drag source and as a drop target send them: Enter,
// Position, Leave and Drop one way, Status and Finished the other, with the
// text passed through XdndSelection.
#include "tests/e2e/harness/DragAndDrop.h"

#include "tests/e2e/harness/WindowProperties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <stdexcept>

namespace e2e {
namespace {

// A drag uses the lower of this version and the target's own.
constexpr long kHighestXdndVersion = 5;

long PackPoint(int rootX, int rootY)
{
    // x goes in the high 16 bits and y in the low: (100, 200) packs to 6553800.
    return (static_cast<long>(rootX) << 16) | rootY;
}

}  // namespace

XdndDrag::XdndDrag(XClient& x, Window target) : x_(x), target_(target)
{
    // The first value of XdndAware is the highest version that the target supports.
    std::vector<long> aware = LongsProperty(x, target, "XdndAware");
    if (aware.empty()) {
        throw std::runtime_error("the window is not XdndAware: it takes no drop, and answers no drag");
    }
    version_ = std::min(aware.front(), kHighestXdndVersion);
}

void XdndDrag::Send(const std::string& message, const std::array<long, 5>& data)
{
    // The target is both the recipient and the event's window; with no event mask, only the
    // window's creating client receives the message.
    x_.SendClientMessage(target_, target_, message, data, NoEventMask);
}

XEvent XdndDrag::WaitForReply(const std::string& message, const std::string& what)
{
    Atom type = x_.Intern(message);
    return x_.WaitForEvent(
        [&](const XEvent& event) {
            // Each reply names the target in l[0], which sets apart messages about other windows.
            return event.type == ClientMessage && event.xclient.message_type == type &&
                   static_cast<Window>(event.xclient.data.l[0]) == target_;
        },
        what);
}

bool XdndDrag::MoveTo(int rootX, int rootY)
{
    long source = static_cast<long>(x_.OwnWindow());
    if (!entered_) {
        // XdndEnter carries the version in the top byte of l[1]; bit 0 stays clear because the two
        // types in l[2] and l[3] are the whole list.
        Send("XdndEnter", {source, version_ << 24, static_cast<long>(x_.Intern("text/plain;charset=utf-8")),
                           static_cast<long>(x_.Intern("UTF8_STRING")), 0});
        entered_ = true;
    }
    Send("XdndPosition",
         {source, 0, PackPoint(rootX, rootY), CurrentTime, static_cast<long>(x_.Intern("XdndActionCopy"))});
    XEvent status = WaitForReply("XdndStatus", "the drop target to answer a drag's position (XdndStatus)");
    // Bit 0 of XdndStatus l[1] says whether the target would accept a drop there.
    return (status.xclient.data.l[1] & 1) != 0;
}

void XdndDrag::Leave()
{
    Send("XdndLeave", {static_cast<long>(x_.OwnWindow()), 0, 0, 0, 0});
}

void XdndDrag::Drop()
{
    Send("XdndDrop", {static_cast<long>(x_.OwnWindow()), 0, CurrentTime, 0, 0});
    WaitForReply("XdndFinished", "the drop target to finish with the dropped text (XdndFinished)");
}

Window XdndAwareWindowAt(XClient& x, int rootX, int rootY)
{
    // Descends one level per step through the child that holds the point. The root itself is never
    // checked, and None comes back once no child holds the point.
    for (Window window = x.Root();;) {
        Window child = None;
        int childX = 0;
        int childY = 0;
        XTranslateCoordinates(x.Dpy(), x.Root(), window, rootX, rootY, &childX, &childY, &child);
        if (child == None) {
            return None;
        }
        if (!LongsProperty(x, child, "XdndAware").empty()) {
            return child;
        }
        window = child;
    }
}

// A connection of its own gives this source a window and an XdndSelection ownership apart from the
// harness's main client.
DragSource::DragSource(const std::string& displayName) : client_(displayName), selection_(client_, "XdndSelection")
{
}

bool DragSource::DropAt(const std::string& utf8, int rootX, int rootY)
{
    Window target = XdndAwareWindowAt(client_, rootX, rootY);
    if (target == None) {
        throw std::runtime_error("no XdndAware window lies under the drop point");
    }
    // The text is offered before the drag starts, so that the target can read it as soon as it
    // receives the drop.
    selection_.Offer(utf8);
    XdndDrag drag(client_, target);
    // A target that refuses the point gets a Leave and never a drop.
    if (!drag.MoveTo(rootX, rootY)) {
        drag.Leave();
        return false;
    }
    drag.Drop();
    return true;
}

DropTarget::DropTarget(const std::string& displayName, const Rect& where)
    : client_(displayName), selection_(client_, "XdndSelection")
{
    Display* display = client_.Dpy();
    window_ = XCreateSimpleWindow(display, client_.Root(), where.x, where.y, static_cast<unsigned>(where.width),
                                  static_cast<unsigned>(where.height), 0, 0, 0xffffff);
    XStoreName(display, window_, "drop target");
    XWMHints hints{};
    hints.flags = InputHint;
    // A false input hint asks the window manager never to give this window the focus.
    hints.input = False;
    XSetWMHints(display, window_, &hints);
    XSizeHints size{};
    // USPosition and USSize ask the window manager to keep the requested place and size.
    size.flags = USPosition | USSize;
    size.x = where.x;
    size.y = where.y;
    size.width = where.width;
    size.height = where.height;
    XSetWMNormalHints(display, window_, &size);
    long version = kHighestXdndVersion;
    XChangeProperty(display, window_, client_.Intern("XdndAware"), XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&version), 1);
    // StructureNotifyMask delivers the MapNotify that the constructor waits for, so the window is
    // already mapped when the constructor returns.
    XSelectInput(display, window_, StructureNotifyMask);
    client_.AddListener([this](const XEvent& event) {
        if (event.type == ClientMessage && event.xclient.window == window_) {
            OnMessage(event.xclient);
        }
    });
    XMapWindow(display, window_);
    client_.WaitForEvent([&](const XEvent& event) { return event.type == MapNotify && event.xmap.window == window_; },
                         "the drop target's window to be mapped");
}

void DropTarget::OnMessage(const XClientMessageEvent& message)
{
    // Accepts every position (l[1] is 1) with the copy action, and records the source that sent it
    // from l[0].
    if (message.message_type == client_.Intern("XdndPosition")) {
        source_ = static_cast<Window>(message.data.l[0]);
        client_.SendClientMessage(source_, source_, "XdndStatus",
                                  {static_cast<long>(window_), 1, 0, 0,
                                   static_cast<long>(client_.Intern("XdndActionCopy"))},
                                  NoEventMask);
        draggedOver_ = true;
    } else if (message.message_type == client_.Intern("XdndDrop")) {
        source_ = static_cast<Window>(message.data.l[0]);
        dropped_ = true;
    }
}

void DropTarget::WaitForDragOver()
{
    client_.WaitUntil([&] { return draggedOver_; }, "a drag to come over the drop target");
}

std::string DropTarget::WaitForDrop()
{
    client_.WaitUntil([&] { return dropped_; }, "a drop on the drop target");
    // The text comes through this connection's own XdndSelection requestor, which the source's
    // Clipboard serves.
    std::string text = selection_.Read();
    // XdndFinished with l[1] set to 1 reports success, and names the action that was performed.
    client_.SendClientMessage(source_, source_, "XdndFinished",
                              {static_cast<long>(window_), 1, static_cast<long>(client_.Intern("XdndActionCopy")), 0, 0},
                              NoEventMask);
    return text;
}

}  // namespace e2e
