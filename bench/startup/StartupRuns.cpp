// Runs the start-up benchmarks' programs in turn, takes their timings and peak
// resident sets, and prints the medians with the machine's load beside them.
#include "StartupRuns.h"

#include "PrivateXSession.h"
#include "bench/Median.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>

namespace {

constexpr int WarmUpRuns = 2;
constexpr int MaxAttempts = 3;

struct Medians {
    double MappedMs;
    double PaintedMs;
    double PeakRssKib;
    double CpuMs;
};

std::string Formatted(double ratio)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

// The ratio of the first subject's median to another's, for the table.
std::string Ratio(double program, double reference)
{
    return Formatted(program / reference);
}

// The median of the ratios of runs next to each other: a change in the
// machine's load between rounds moves both runs of a pair alike.
std::string PairedRatio(const std::vector<double>& program, const std::vector<double>& reference)
{
    std::vector<double> ratios;
    for (std::size_t round = 0; round < program.size() && round < reference.size(); ++round) {
        ratios.push_back(program[round] / reference[round]);
    }
    return Formatted(Median(ratios));
}

// Figures taken on a shared machine say little without its load.
void PrintLoad(const char* when)
{
    double load[3] = {0, 0, 0};
    if (getloadavg(load, 3) == 3) {
        std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
    }
}

void RunOnce(WindowWatch& watch, StartupSubject& subject, bool record)
{
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = StartProgram(subject.Command, subject.Environment);
    StartupTimes times;
    try {
        times = watch.WaitForFirstPaint(pid, start);
    } catch (const std::exception& e) {
        StopProgram(pid);
        throw std::runtime_error(subject.Name + ": " + e.what());
    }
    const ProgramUsage usage = StopProgram(pid);
    if (record) {
        subject.MappedMs.push_back(times.MappedMs);
        subject.PaintedMs.push_back(times.PaintedMs);
        subject.PeakRssKib.push_back(static_cast<double>(usage.PeakRssKib));
        subject.CpuMs.push_back(usage.CpuMs);
    }
}

// A run whose window this watch saw too late is not measured; it is run again.
void RunWithRetries(WindowWatch& watch, StartupSubject& subject, bool record)
{
    for (int attempt = 1;; ++attempt) {
        try {
            RunOnce(watch, subject, record);
            return;
        } catch (const std::runtime_error& e) {
            if (attempt == MaxAttempts) {
                throw;
            }
            std::fprintf(stderr, "startup benchmark: run again: %s\n", e.what());
        }
    }
}

} // namespace

void RunAlternating(WindowWatch& watch, std::vector<StartupSubject>& subjects, int runs)
{
    PrintLoad("before");
    // Each round starts with the next subject, so that none always follows the
    // same one and meets what is left of its run (a server still clearing up).
    for (int round = 0; round < WarmUpRuns + runs; ++round) {
        for (std::size_t turn = 0; turn < subjects.size(); ++turn) {
            StartupSubject& subject = subjects[(static_cast<std::size_t>(round) + turn) % subjects.size()];
            RunWithRetries(watch, subject, round >= WarmUpRuns);
        }
    }
    PrintLoad("after");
}

void PrintTable(const std::vector<StartupSubject>& subjects, int runs, const std::string& session,
                const std::string& target)
{
    std::vector<Medians> medians;
    for (const StartupSubject& s : subjects) {
        medians.push_back({Median(s.MappedMs), Median(s.PaintedMs), Median(s.PeakRssKib), Median(s.CpuMs)});
    }
    std::printf("medians of %d runs each (after %d warm-up runs), alternating, %s\n\n", runs, WarmUpRuns,
                session.c_str());
    std::printf("%-24s %10s %11s %8s %13s %10s %9s %8s\n", "program", "mapped ms", "painted ms", "CPU ms",
                "peak RSS KiB", "paint/ref", "per round", "RSS/ref");
    const Medians& program = medians.front();
    for (std::size_t i = 0; i < subjects.size(); ++i) {
        const bool reference = i > 0;
        const std::string paintRatio = reference ? Ratio(program.PaintedMs, medians[i].PaintedMs) : "";
        const std::string pairedRatio = reference ? PairedRatio(subjects[0].PaintedMs, subjects[i].PaintedMs) : "";
        const std::string rssRatio = reference ? Ratio(program.PeakRssKib, medians[i].PeakRssKib) : "";
        std::printf("%-24s %10.1f %11.1f %8.1f %13.0f %10s %9s %8s\n", subjects[i].Name.c_str(),
                    medians[i].MappedMs, medians[i].PaintedMs, medians[i].CpuMs, medians[i].PeakRssKib,
                    paintRatio.c_str(), pairedRatio.c_str(), rssRatio.c_str());
    }
    std::printf("\n(paint/ref and RSS/ref: %s's median over the reference's; per round: the median of the ratios "
                "of its painted time to the reference's in the same round; the target is at most 1.1 against %s)\n",
                subjects.front().Name.c_str(), target.c_str());
}
