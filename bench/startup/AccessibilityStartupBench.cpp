// What a screen reader's presence costs at start: hex2ascii started in turn
// without and with the session bus in its environment, on a desktop where the
// AT-SPI bus launcher runs and a screen reader (libatspi) listens. Times from
// exec: the main window mapped and painted, and, with the bus, the registry's
// announcement of the program's application; and the peak resident set.
// Without a session bus the program never opens its accessibility module.
//
// usage: bench_startup_a11y [runs]
#include "bench/Median.h"
#include "bench/startup/PrivateXSession.h"
#include "bench/startup/WindowWatch.h"
#include "tests/e2e/harness/AtspiClient.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>


namespace {

constexpr int WarmUpRuns = 2;
constexpr int DefaultRuns = 15;

struct Subject {
    const char* Name;
    bool WithBus;
    std::vector<double> MappedMs;
    std::vector<double> PaintedMs;
    std::vector<double> RegisteredMs;
    std::vector<double> PeakRssKib;
};

void RunOnce(WindowWatch& watch, e2e::AtspiClient& reader, const e2e::AccessibilityBus& bus, Subject& subject,
             bool record)
{
    for (const auto& [name, value] : bus.SessionEnvironment()) {
        subject.WithBus ? setenv(name.c_str(), value.c_str(), 1) : unsetenv(name.c_str());
    }
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = StartProgram({HEX2ASCII_PROGRAM}, {});
    const StartupTimes times = watch.WaitForFirstPaint(pid, start);
    double registeredMs = 0;
    if (subject.WithBus) {
        // The registry announces each application it takes in on the desktop.
        const e2e::HeardEvent& added = reader.WaitForEvent(
            [](const e2e::HeardEvent& event) {
                return event.type == "object:children-changed:add" && event.source
                       && atspi_accessible_get_role(event.source.get(), nullptr) == ATSPI_ROLE_DESKTOP_FRAME;
            },
            "the registry's word of the new application");
        registeredMs = std::chrono::duration<double, std::milli>(added.heard - start).count();
        reader.Forget();
    }
    const long peakRss = StopProgram(pid).PeakRssKib;
    if (record) {
        subject.MappedMs.push_back(times.MappedMs);
        subject.PaintedMs.push_back(times.PaintedMs);
        subject.RegisteredMs.push_back(registeredMs);
        subject.PeakRssKib.push_back(static_cast<double>(peakRss));
    }
}

void PrintTable(const std::vector<Subject>& subjects, int runs)
{
    std::printf("medians of %d runs each (after %d warm-up runs), alternating, Xvfb + openbox + AT-SPI\n\n", runs,
                WarmUpRuns);
    std::printf("%-22s %10s %11s %14s %14s\n", "program", "mapped ms", "painted ms", "registered ms", "peak RSS KiB");
    for (const Subject& s : subjects) {
        std::printf("%-22s %10.1f %11.1f %14.1f %14.0f\n", s.Name, Median(s.MappedMs), Median(s.PaintedMs),
                    Median(s.RegisteredMs), Median(s.PeakRssKib));
    }
    const double addedPaint = Median(subjects[1].PaintedMs) - Median(subjects[0].PaintedMs);
    const double addedRss = Median(subjects[1].PeakRssKib) - Median(subjects[0].PeakRssKib);
    const double registration = Median(subjects[1].RegisteredMs) - Median(subjects[1].PaintedMs);
    std::printf("\nwith the bus: %+.1f ms to the first paint, %+.0f KiB peak RSS; registered %.1f ms after it\n",
                addedPaint, addedRss, registration);
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
    std::vector<Subject> subjects = {{"hex2ascii", false, {}, {}, {}, {}},
                                     {"hex2ascii with a bus", true, {}, {}, {}, {}}};
    try {
        e2e::Desktop desktop;
        setenv("DISPLAY", desktop.DisplayName().c_str(), 1);
        const e2e::AccessibilityBus bus(desktop);
        e2e::AtspiClient reader(bus, {"object:children-changed", "object:state-changed:focused"});
        WindowWatch watch;
        for (int round = 0; round < WarmUpRuns + runs; ++round) {
            for (Subject& subject : subjects) {
                RunOnce(watch, reader, bus, subject, round >= WarmUpRuns);
            }
        }
        PrintTable(subjects, runs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup_a11y: %s\n", e.what());
        return 1;
    }
    return 0;
}
