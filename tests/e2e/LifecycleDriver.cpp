// The lifecycle tests' helpers: each watches or starts the program only through
// what a user, a window manager or a shell sees of it.
#include "tests/e2e/LifecycleDriver.h"

#include "tests/e2e/harness/ProgramUnderTest.h"
#include "tests/e2e/harness/ScreenImage.h"
#include "tests/e2e/harness/StandardErrorFile.h"
#include "tests/e2e/harness/WindowProperties.h"

#include <X11/keysym.h>

#include <sys/socket.h>

#include <algorithm>
#include <stdexcept>

namespace e2e {
namespace {

// The stop icon's disc: at least this many pixels of a strong red, which the
// program's own error box draws as (200,0,0) and Wine's stop icon shades
// between (200,9,9) and (255,83,82); no other part of a message box is red.
constexpr int kStopDiscPixels = 100;
// Well inside a message box's margins, at any resolution.
constexpr int kEdgeBand = 4;
// A point of a message box's client area that holds no control.
constexpr int kBoxMarginX = 2;
constexpr int kBoxMarginY = 2;

// Xlib's own handler exits at once; returning hands over to the connection's exit handler.
int ReturnFromIOError(Display*)
{
    return 0;
}

void IgnoreLostConnection(Display*, void*)
{
}

}  // namespace

MapRecorder::MapRecorder(XClient& x) : x_(x)
{
    XSelectInput(x_.Dpy(), x_.Root(), SubstructureNotifyMask);
    XSync(x_.Dpy(), False);
    x_.AddListener([this](const XEvent& event) {
        if (event.type == ReparentNotify) {
            Record(event.xreparent.window);
        } else if (event.type == MapNotify && event.xmap.override_redirect) {
            Record(event.xmap.window);  // never managed, so never reparented
        }
    });
}

void MapRecorder::Record(Window window)
{
    std::optional<long> pid = PidOf(x_, window);
    if (pid) {
        mapped_.push_back({window, *pid, TextProperty(x_, window, "_NET_WM_NAME").value_or("")});
    }
}

std::vector<MapRecorder::Mapped> MapRecorder::MappedBy(pid_t pid)
{
    x_.Pump();
    std::vector<Mapped> found;
    for (const Mapped& mapped : mapped_) {
        bool seen = std::any_of(found.begin(), found.end(), [&](const Mapped& m) { return m.window == mapped.window; });
        if (mapped.pid == pid && !seen) {
            found.push_back(mapped);
        }
    }
    return found;
}

namespace {

// Ctrl+C in the focused window; the text it put on CLIPBOARD, empty if it put
// nothing there by the time the program has caught up with the keys.
std::string CopyFromWindow(ProgramSession& session, const ProgramCommand& program, Window window)
{
    Desktop& desktop = session.Screen();
    Clipboard& clipboard = desktop.ClipboardSelection();
    clipboard.Offer("");
    desktop.Keys().Tap(XK_c, {XK_Control_L});
    session.SyncWithProgram(program, window, kBoxMarginX, kBoxMarginY);
    if (!clipboard.Taken()) {
        return "";
    }
    try {
        return clipboard.Read();
    } catch (const TimeoutError&) {
        throw;
    } catch (const std::runtime_error&) {
        return "";  // an empty copy: the window took CLIPBOARD but has no text to give
    }
}

bool IsStopRed(const Rgb& pixel)
{
    return pixel.red >= 200 && pixel.green * 3 <= pixel.red && pixel.blue * 3 <= pixel.red;
}

bool ShowsStopIconNow(XClient& x, Window window)
{
    RgbImage image = CaptureScreen(x, ClientRect(x, window));
    int red = 0;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            red += IsStopRed(PixelAt(image, column, row)) ? 1 : 0;
        }
    }
    return red >= kStopDiscPixels;
}

std::vector<Rgb> EdgeColoursNow(XClient& x, Window window)
{
    RgbImage image = CaptureScreen(x, ClientRect(x, window));
    std::vector<Rgb> colours;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            bool inBand = row < kEdgeBand || row >= image.height - kEdgeBand || column < kEdgeBand ||
                          column >= image.width - kEdgeBand;
            Rgb pixel = PixelAt(image, column, row);
            if (inBand && std::find(colours.begin(), colours.end(), pixel) == colours.end()) {
                colours.push_back(pixel);
            }
        }
    }
    return colours;
}

}  // namespace

std::string ErrorBoxText(ProgramSession& session, const ProgramCommand& program, Window box)
{
    return program.UnderWine() ? session.SystemMessageBoxText(box) : CopyFromWindow(session, program, box);
}

bool ShowsStopIcon(XClient& x, Window window)
{
    try {
        x.WaitUntil([&] { return ShowsStopIconNow(x, window); }, "the stop icon to be drawn");
        return true;
    } catch (const TimeoutError&) {
        return false;
    }
}

std::vector<Rgb> EdgeColours(XClient& x, Window window, const Rgb& expected)
{
    std::vector<Rgb> colours;
    try {
        x.WaitUntil(
            [&] {
                colours = EdgeColoursNow(x, window);
                return colours == std::vector<Rgb>{expected};
            },
            "the edges of the window to show only the expected colour");
    } catch (const TimeoutError&) {
        // What they show instead is the answer.
    }
    return colours;
}

IconPictureProperty NetWmIcon(XClient& x, Window window)
{
    std::vector<long> items = LongsProperty(x, window, "_NET_WM_ICON");
    IconPictureProperty icon;
    if (items.size() < 2) {
        return icon;
    }
    icon.width = items[0];
    icon.height = items[1];
    std::size_t pixels = std::min(items.size() - 2, static_cast<std::size_t>(std::max(0L, icon.width * icon.height)));
    for (std::size_t i = 0; i < pixels; ++i) {
        icon.argb.push_back(static_cast<std::uint32_t>(items[2 + i]));
    }
    icon.extraItems = items.size() - 2 - pixels;
    return icon;
}

pid_t ServerPid(XClient& x)
{
    ucred peer{};
    socklen_t length = sizeof peer;
    if (getsockopt(ConnectionNumber(x.Dpy()), SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || peer.pid <= 0) {
        throw std::runtime_error("the X connection does not tell the server's process");
    }
    return peer.pid;
}

void SurviveLostServer(XClient& x)
{
    // Other connections keep Xlib's exit: they have no exit handler of their own.
    XSetIOErrorHandler(ReturnFromIOError);
    XSetIOErrorExitHandler(x.Dpy(), IgnoreLostConnection, nullptr);
}

PlainRun RunWithoutDesktop(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment)
{
    const StandardErrorFile errors;
    ChildOptions options;
    options.standardError = errors.Fd();
    options.argv = {"env"};
    // env takes its removals before its settings.
    for (const auto& [name, value] : environment) {
        if (value.empty()) {
            options.argv.insert(options.argv.end(), {"-u", name});
        }
    }
    for (const auto& [name, value] : environment) {
        if (!value.empty()) {
            options.argv.push_back(name + "=" + value);
        }
    }
    options.argv.insert(options.argv.end(), argv.begin(), argv.end());
    ChildProcess process(options);
    std::optional<ExitStatus> status = process.WaitForExit(kDefaultTimeout);
    if (!status) {
        throw TimeoutError("the program to end without a desktop", kDefaultTimeout);
    }
    return {*status, errors.Text()};
}

}  // namespace e2e
