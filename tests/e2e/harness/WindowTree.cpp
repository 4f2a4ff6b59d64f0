// Window-tree walks and geometry through XQueryTree, XGetGeometry and
// XTranslateCoordinates.
#include "tests/e2e/harness/WindowTree.h"

#include "tests/e2e/harness/WindowProperties.h"

namespace e2e {
namespace {

// XQueryTree returns zero when the window is gone, and then the result stays empty. Xlib allocates
// the children array, so it is freed with XFree. TakeLastError then drops the error the handler
// recorded, so a later caller does not see it.
std::vector<Window> ChildrenOf(XClient& x, Window window)
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    std::vector<Window> result;
    if (XQueryTree(x.Dpy(), window, &root, &parent, &children, &count) != 0) {
        result.assign(children, children + count);
    }
    if (children != nullptr) {
        XFree(children);
    }
    x.TakeLastError();
    return result;
}

// Gives None when XQueryTree fails, for example on a destroyed window, which ends the upward walks
// in FrameOf and HasFocus.
Window ParentOf(XClient& x, Window window)
{
    Window root = None;
    Window parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(x.Dpy(), window, &root, &parent, &children, &count) == 0) {
        parent = None;
    }
    if (children != nullptr) {
        XFree(children);
    }
    x.TakeLastError();
    return parent;
}

// A window without WM_CLASS never counts. When _NET_WM_PID is present it alone decides: a window
// with the right class name but another PID is rejected. The class name is used only when the PID
// is absent.
bool BelongsTo(XClient& x, Window window, pid_t pid, const std::string& wmClassName)
{
    std::optional<WmClass> wmClass = WmClassOf(x, window);
    if (!wmClass) {
        return false;
    }
    std::optional<long> windowPid = PidOf(x, window);
    return windowPid ? *windowPid == pid : wmClass->name == wmClassName;
}

// Stops descending at a matching window, so windows nested inside a client window are not
// collected. Windows without a match, such as frames, are searched through.
void CollectProgramWindows(XClient& x, Window parent, pid_t pid, const std::string& wmClassName,
                           std::vector<Window>& found)
{
    for (Window child : ChildrenOf(x, parent)) {
        if (BelongsTo(x, child, pid, wmClassName)) {
            found.push_back(child);
        } else {
            CollectProgramWindows(x, child, pid, wmClassName, found);
        }
    }
}

}  // namespace

// For example {10, 20, 300, 200} gives "300x200 at 10,20".
std::string Describe(const Rect& rect)
{
    return std::to_string(rect.width) + "x" + std::to_string(rect.height) + " at " + std::to_string(rect.x) + "," +
           std::to_string(rect.y);
}

std::vector<Window> ProgramWindows(XClient& x, pid_t pid, const std::string& wmClassName)
{
    std::vector<Window> found;
    CollectProgramWindows(x, x.Root(), pid, wmClassName, found);
    return found;
}

bool IsShown(XClient& x, Window window)
{
    XWindowAttributes attributes{};
    // map_state is read only if the call succeeded. IsViewable also needs every ancestor mapped,
    // so a window inside an unmapped frame counts as not shown.
    bool viewable = XGetWindowAttributes(x.Dpy(), window, &attributes) != 0 && attributes.map_state == IsViewable;
    x.TakeLastError();
    return viewable;
}

// XGetGeometry's position is relative to the parent, which may be a frame, so it is ignored. The
// window's origin is instead translated into root coordinates, which gives its position on the
// screen. If the window has gone, width and height stay 0.
Rect ClientRect(XClient& x, Window window)
{
    Window root = None;
    int ignoredX = 0;
    int ignoredY = 0;
    unsigned int width = 0;
    unsigned int height = 0;
    unsigned int border = 0;
    unsigned int depth = 0;
    XGetGeometry(x.Dpy(), window, &root, &ignoredX, &ignoredY, &width, &height, &border, &depth);
    Rect rect{0, 0, static_cast<int>(width), static_cast<int>(height)};
    Window child = None;
    XTranslateCoordinates(x.Dpy(), window, root, 0, 0, &rect.x, &rect.y, &child);
    x.TakeLastError();
    return rect;
}

// Climbs until the parent is the root or unknown. A top-level window without a frame is returned
// as it is.
Window FrameOf(XClient& x, Window window)
{
    for (;;) {
        Window parent = ParentOf(x, window);
        if (parent == None || parent == x.Root()) {
            return window;
        }
        window = parent;
    }
}

Rect OuterRect(XClient& x, Window window)
{
    return ClientRect(x, FrameOf(x, window));
}

bool HasFocus(XClient& x, Window window)
{
    Window focus = None;
    int revertTo = 0;
    XGetInputFocus(x.Dpy(), &focus, &revertTo);
    // The focus may sit on a descendant of the window, so the walk goes up from the focus through
    // its ancestors. None, PointerRoot and the root window end the walk with false.
    while (focus != None && focus != PointerRoot && focus != x.Root()) {
        if (focus == window) {
            return true;
        }
        focus = ParentOf(x, focus);
    }
    return false;
}

}  // namespace e2e
