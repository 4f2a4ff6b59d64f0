// Installs what the message loop stands on: the event guard, the signal watch,
// the exit on a lost X server, and the application's title and icon for every window.
#include "vcl/fltk/MessageLoop.h"

#include "vcl/controls/DispatchGuard.h"
#include "vcl/fltk/AccessibilityHost.h"
#include "vcl/fltk/ApplicationIdentity.h"
#include "vcl/fltk/FocusReport.h"
#include "vcl/fltk/Display.h"
#include "vcl/fltk/WindowProperties.h"
#include "vcl/support/SysUtils.h"
#include "vcl/toolkit/Toolkit.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

#include <functional>
#include <utility>

namespace {

// Every X event, and so every callback of every control, is dispatched in here,
// so that no failure ever unwinds into FLTK. An event whose handling failed
// counts as handled: nothing else gets it.
int GuardedDispatch(int event, Fl_Window* window)
{
    int handled = 1;
    Guarded([&] { handled = Fl::handle_(event, window); });
    return handled;
}

// The X server going away ends the program normally: Xlib's and FLTK's own
// handlers would exit with 1. It must not return.
int ExitOnLostServer(Display*)
{
    _exit(0);
}

// Protocol errors (a window the window manager destroyed first, say) are not
// fatal here, where Xlib's default handler would end the process.
int IgnoreProtocolError(Display*, XErrorEvent*)
{
    return 0;
}

// A signal handler may do next to nothing: it writes a byte that the loop sees.
int signalPipe[2] = {-1, -1};
// What the loop does when the byte arrives.
std::function<void()> onTerminationRequest;

void OnTerminationSignal(int)
{
    const int savedErrno = errno;
    const char byte = 0;
    if (write(signalPipe[1], &byte, 1) < 0) {
        // The pipe is full: a byte is waiting already, which is all it takes.
    }
    errno = savedErrno;
}

void OnSignalPipeReadable(int fd, void*)
{
    Guarded([fd] {
        char bytes[64];
        while (read(fd, bytes, sizeof bytes) > 0) {
        }
        onTerminationRequest();
    });
}

// SIGTERM, SIGHUP and SIGINT end the loop, so that the normal shutdown runs.
void WatchTerminationSignals()
{
    if (pipe2(signalPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        throw Exception("The message loop could not watch for termination signals");
    }
    Fl::add_fd(signalPipe[0], FL_READ, OnSignalPipeReadable);
    struct sigaction action {};
    action.sa_handler = OnTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
        sigaction(signal, &action, nullptr);
    }
}

// The calls queued for the loop run in a timeout of no delay.
void RunQueuedCalls(void*)
{
    Toolkit().RunQueuedCalls();
}

} // namespace

void PrepareMessageLoop(std::function<void()> terminationRequested, const std::string& applicationTitle,
                        const TIconPicture* icon)
{
    static bool prepared = false;
    if (prepared) {
        return;
    }
    EnsureDisplay();
    XSetIOErrorHandler(ExitOnLostServer);
    XSetErrorHandler(IgnoreProtocolError);
    Fl::event_dispatch(GuardedDispatch);
    onTerminationRequest = std::move(terminationRequested);
    WatchTerminationSignals();
    UseApplicationIdentity(applicationTitle, icon);
    WatchTopLevelWindows();
    prepared = true;
}

void WaitForMessage()
{
    Guarded([] {
        WaitForEvents();
        ReportFocus();
    });
}

// One timeout runs them all.
void WakeLoop()
{
    if (Fl::has_timeout(RunQueuedCalls) == 0) {
        Fl::add_timeout(0.0, RunQueuedCalls);
    }
}
