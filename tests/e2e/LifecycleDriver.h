// What the lifecycle tests need beside the main window's driver: a record of
// every window a desktop maps, the error box's look, the application icon, and
// runs with no desktop at all.
#pragma once

#include "tests/e2e/harness/ChildProcess.h"
#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/ProgramSession.h"
#include "tests/e2e/harness/ScreenImage.h"
#include "tests/e2e/harness/StartedProgram.h"
#include "tests/e2e/harness/TemporaryDirectory.h"
#include "tests/e2e/harness/WindowTree.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// Every client window that gets mapped on the desktop from now on, with the
// _NET_WM_PID and _NET_WM_NAME it had then. The window manager reparents each
// client window it maps, which the root window reports; so nothing mapped in
// between two looks is missed.
class MapRecorder {
public:
    explicit MapRecorder(XClient& x);

    struct Mapped {
        Window window = None;
        long pid = 0;
        std::string name;
    };
    // The windows of one process mapped so far, each once, in order.
    std::vector<Mapped> MappedBy(pid_t pid);

private:
    void Record(Window window);

    XClient& x_;
    std::vector<Mapped> mapped_;
};

// The message of the focused error box as a user takes it: the program's own
// box copies it with Ctrl+C; the system's under Wine, which copies nothing, is
// read through the system.
std::string ErrorBoxText(ProgramSession& session, const ProgramCommand& program, Window box);

// Whether the window's client area shows the error box's stop icon, its red disc,
// by the deadline: a window that has just shown may not have been drawn yet.
bool ShowsStopIcon(XClient& x, Window window);

// The colours of a band a few pixels wide along the edges of the window's client
// area, where a message box shows nothing but its background: each once, as soon
// as they are only the expected one, else as they are at the deadline.
std::vector<Rgb> EdgeColours(XClient& x, Window window, const Rgb& expected);

struct IconPictureProperty {
    long width = 0;
    long height = 0;
    std::vector<std::uint32_t> argb;  // what follows the first picture's size
    std::size_t extraItems = 0;       // items beyond the first picture
};
IconPictureProperty NetWmIcon(XClient& x, Window window);

// The X server's process, as its end of the harness's connection tells it.
pid_t ServerPid(XClient& x);
// Lets the harness's connection outlive its server: Xlib would otherwise end the
// test process as soon as the connection breaks.
void SurviveLostServer(XClient& x);

struct PlainRun {
    ExitStatus status;
    std::string standardError;
};
// Runs a command as a plain child with no desktop, with these changes to the
// environment (an empty value removes the variable), and reads its standard error.
PlainRun RunWithoutDesktop(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment);

}  // namespace e2e
