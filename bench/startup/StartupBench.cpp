// The start-up benchmark: the time from exec until the main window is mapped
// and its first paint is complete, and the peak resident set, for hex2ascii and two references
// (a bare Xlib window and a minimal FLTK window with the same controls), run in
// turn on one private Xvfb + openbox. Prints medians and the ratios to each reference.
//
// usage: bench_startup [runs] (programs default to the ones built beside it)
#include "PrivateXSession.h"
#include "WindowWatch.h"
#include "bench/Median.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int WarmUpRuns = 2;
constexpr int DefaultRuns = 15;
constexpr int MaxAttempts = 3;

struct Subject {
    const char* Name;
    std::string Program;
    std::vector<double> MappedMs;
    std::vector<double> PaintedMs;
    std::vector<double> PeakRssKib;
};

struct Medians {
    double MappedMs;
    double PaintedMs;
    double PeakRssKib;
};

// The ratio of hex2ascii's median to a reference's, for the table.
std::string Ratio(double program, double reference)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", program / reference);
    return text;
}

void RunOnce(WindowWatch& watch, Subject& subject, bool record)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = StartProgram(subject.Program);
    StartupTimes times;
    try {
        times = watch.WaitForFirstPaint(pid, start);
    } catch (const std::exception& e) {
        StopProgram(pid);
        throw std::runtime_error(std::string(subject.Name) + ": " + e.what());
    }
    const long peakRss = StopProgram(pid);
    if (record) {
        subject.MappedMs.push_back(times.MappedMs);
        subject.PaintedMs.push_back(times.PaintedMs);
        subject.PeakRssKib.push_back(static_cast<double>(peakRss));
    }
}

// A run whose window this watch saw too late is not measured; it is run again.
void RunWithRetries(WindowWatch& watch, Subject& subject, bool record)
{
    for (int attempt = 1;; ++attempt) {
        try {
            RunOnce(watch, subject, record);
            return;
        } catch (const std::runtime_error& e) {
            if (attempt == MaxAttempts) {
                throw;
            }
            std::fprintf(stderr, "bench_startup: run again: %s\n", e.what());
        }
    }
}

void PrintTable(const std::vector<Subject>& subjects, int runs)
{
    std::vector<Medians> medians;
    for (const Subject& s : subjects) {
        medians.push_back({Median(s.MappedMs), Median(s.PaintedMs), Median(s.PeakRssKib)});
    }
    std::printf("medians of %d runs each (after %d warm-up runs), alternating, private Xvfb + openbox\n\n", runs,
                WarmUpRuns);
    std::printf("%-16s %12s %12s %14s %12s %12s\n", "program", "mapped ms", "painted ms", "peak RSS KiB",
                "paint/ref", "RSS/ref");
    const Medians& program = medians.front();
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const std::string paintRatio = i == 0 ? "" : Ratio(program.PaintedMs, medians[i].PaintedMs);
        const std::string rssRatio = i == 0 ? "" : Ratio(program.PeakRssKib, medians[i].PeakRssKib);
        std::printf("%-16s %12.1f %12.1f %14.0f %12s %12s\n", subjects[i].Name, medians[i].MappedMs,
                    medians[i].PaintedMs, medians[i].PeakRssKib, paintRatio.c_str(), rssRatio.c_str());
    }
    std::printf("\n(paint/ref and RSS/ref: hex2ascii's median over the reference's; the target is at most 1.1 against fltk_reference)\n");
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
    std::vector<Subject> subjects = {
        {"hex2ascii", HEX2ASCII_PROGRAM, {}, {}, {}},
        {"fltk_reference", FLTK_REFERENCE_PROGRAM, {}, {}, {}},
        {"xlib_reference", XLIB_REFERENCE_PROGRAM, {}, {}, {}},
    };
    try {
        const PrivateXSession session;
        WindowWatch watch;
        for (int round = 0; round < WarmUpRuns + runs; ++round) {
            for (Subject& subject : subjects) {
                RunWithRetries(watch, subject, round >= WarmUpRuns);
            }
        }
        PrintTable(subjects, runs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        return 1;
    }
    return 0;
}
