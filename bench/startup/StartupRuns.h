// The start-up benchmarks' runs: each program started in turn on one private
// session, round after round, and the table of their medians.
#pragma once

#include "WindowWatch.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

struct StartupSubject {
    StartupSubject(std::string name, std::vector<std::string> command,
                   std::map<std::string, std::string> environment = {})
        : Name(std::move(name)), Command(std::move(command)), Environment(std::move(environment))
    {
    }

    std::string Name;
    std::vector<std::string> Command;                 // the program and its arguments
    std::map<std::string, std::string> Environment;   // added to the benchmark's own
    std::vector<double> MappedMs;
    std::vector<double> PaintedMs;
    std::vector<double> PeakRssKib;
    std::vector<double> CpuMs;
};

// Starts every subject once a round, each round from the next one on, until its
// main window is painted, and ends it: a few warm-up rounds, then runs recorded ones.
void RunAlternating(WindowWatch& watch, std::vector<StartupSubject>& subjects, int runs);

// Prints the medians, and the first subject's over each other's; target names
// the reference that the first subject is held to (at most 1.1 times its time).
void PrintTable(const std::vector<StartupSubject>& subjects, int runs, const std::string& session,
                const std::string& target);
