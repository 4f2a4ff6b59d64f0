// Opening the accessibility module and merging its descriptors and timeouts
// into FLTK's wait; the module's work runs right after the wait.
#include "vcl/fltk/AccessibilityHost.h"

#include "vcl/accessibility/AccessibilityBridge.h"
#include "vcl/accessibility/AccessibilityModel.h"
#include "vcl/toolkit/Toolkit.h"
#include "vcl/fltk/AccessibilityBus.h"

#include <FL/Fl.H>

#include <dlfcn.h>
#include <poll.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

TAccessibilityBridge* bridge = nullptr;
bool startPending = false;
// Descriptors that FLTK's wait found ready, with the poll(2) bit of each.
std::vector<std::pair<int, short>> ready;

// Beside the program: <prefix>/bin/hex2ascii and <prefix>/HEX2ASCII_MODULE_DIR/.
std::string ModulePath()
{
    const std::string executable = Toolkit().ExecutablePath();
    const std::size_t slash = executable.rfind('/');
    if (slash == std::string::npos) {
        return {};
    }
    return executable.substr(0, slash) + "/../" HEX2ASCII_MODULE_DIR "/hex2ascii-atk.so";
}

// Between FLTK's waits, where the bridge's first work can be waited for.
void StartBridge()
{
    if (!AccessibilityBusAnswers()) {
        return;
    }
    void* module = dlopen(ModulePath().c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        return;   // not installed: the program goes on without it
    }
    const auto start = reinterpret_cast<TStartAccessibility>(dlsym(module, HEX2ASCII_START_ACCESSIBILITY));
    bridge = start != nullptr ? start(&ApplicationAccessible()) : nullptr;
    if (bridge != nullptr) {
        SetAccessibilityListener(bridge);
    }
    // The module stays loaded for the life of the process: GLib's types cannot go.
}

void MarkReady(int fd, void* bit)
{
    ready.emplace_back(fd, static_cast<short>(reinterpret_cast<std::intptr_t>(bit)));
}

// poll(2)'s bits and FLTK's, which watches each kind apart.
constexpr std::pair<short, int> Kinds[] = {{POLLIN, FL_READ}, {POLLOUT, FL_WRITE}, {POLLPRI, FL_EXCEPT}};

void Watch(const std::vector<TPollDescriptor>& descriptors)
{
    for (const TPollDescriptor& descriptor : descriptors) {
        for (const auto& [bit, flKind] : Kinds) {
            if ((descriptor.Events & bit) != 0) {
                Fl::add_fd(descriptor.Fd, flKind, MarkReady, reinterpret_cast<void*>(static_cast<std::intptr_t>(bit)));
            }
        }
    }
}

void Unwatch(std::vector<TPollDescriptor>& descriptors)
{
    for (TPollDescriptor& descriptor : descriptors) {
        Fl::remove_fd(descriptor.Fd);
        for (const auto& [fd, bit] : ready) {
            descriptor.Revents = static_cast<short>(descriptor.Revents | (fd == descriptor.Fd ? bit : 0));
        }
    }
}

// An idle callback set while FLTK flushes makes its wait return at once; it is
// needed only once.
void Wake(void*)
{
    Fl::remove_idle(Wake);
}

} // namespace

void NoteFirstPaint()
{
    static bool painted = false;
    if (!painted) {
        painted = true;
        startPending = true;
        Fl::add_idle(Wake);
    }
}

void WaitForEvents()
{
    if (startPending) {
        startPending = false;
        StartBridge();
    }
    if (bridge == nullptr) {
        Fl::wait();
        return;
    }
    // A loop inside an event handler (a modal box) waits here too, with
    // descriptors of its own; the bridge knows which round it dispatches.
    std::vector<TPollDescriptor> descriptors;
    const int timeout = bridge->Prepare(descriptors);
    ready.clear();
    Watch(descriptors);
    if (timeout < 0) {
        Fl::wait();
    } else {
        Fl::wait(timeout / 1000.0);
    }
    Unwatch(descriptors);
    bridge->Dispatch(descriptors);
}
