// The start-up benchmark: the time from exec until the main window is mapped
// and its first paint is complete, and the peak resident set, for hex2ascii and two references
// (a bare Xlib window and a minimal FLTK window with the same controls), run in
// turn on one private Xvfb + openbox. Prints medians and the ratios to each reference.
//
// usage: bench_startup [runs] (programs default to the ones built beside it)
#include "PrivateXSession.h"
#include "StartupRuns.h"
#include "WindowWatch.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <vector>

namespace {

constexpr int DefaultRuns = 15;

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
    std::vector<StartupSubject> subjects = {
        {"hex2ascii", {HEX2ASCII_PROGRAM}},
        {"fltk_reference", {FLTK_REFERENCE_PROGRAM}},
        {"xlib_reference", {XLIB_REFERENCE_PROGRAM}},
    };
    try {
        const PrivateXSession session;
        WindowWatch watch;
        RunAlternating(watch, subjects, runs);
        PrintTable(subjects, runs, "private Xvfb + openbox", "fltk_reference");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup: %s\n", e.what());
        return 1;
    }
    return 0;
}
