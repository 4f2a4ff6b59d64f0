// Watches the private screen, as an X client on the root window, for the main
// window of one process: when it is mapped, and when it is first painted.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>

struct StartupTimes {
    double MappedMs = 0;
    double PaintedMs = 0;
};

class WindowWatch {
public:
    // Connects to DISPLAY and listens for new top-level windows from now on.
    // Throws std::runtime_error without a display or without the DAMAGE extension.
    WindowWatch();
    ~WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;

    // Waits until a window whose _NET_WM_PID is pid has been mapped, larger than
    // one pixel, and has then finished its first paint: the time of its last
    // damage before it stays unchanged for a while. Both times count from start.
    StartupTimes WaitForFirstPaint(pid_t pid, std::chrono::steady_clock::time_point start);

private:
    void Track(unsigned long window);
    bool IsShown(unsigned long window);
    bool BelongsTo(unsigned long window, pid_t pid);

    struct _XDisplay* display_ = nullptr;
    int damageEventBase_ = 0;
    std::map<unsigned long, unsigned long> damages_;  // window -> its damage object
};
