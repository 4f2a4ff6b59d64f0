// The start-up benchmark with an input method running: bench_startup's programs
// on a desktop where ibus runs with its XIM server, its panel and the Anthy
// engine (the end-to-end harness's session), each started with XMODIFIERS naming
// it and a UTF-8 locale, as a Japanese desktop starts them.
//
// usage: bench_startup_ime [runs]
#include "bench/startup/StartupRuns.h"
#include "tests/e2e/harness/InputMethodSession.h"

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
    const auto environment = e2e::InputMethodSession::ProgramEnvironment();
    std::vector<StartupSubject> subjects = {
        {"hex2ascii", {HEX2ASCII_PROGRAM}, environment},
        {"fltk_reference", {FLTK_REFERENCE_PROGRAM}, environment},
        {"xlib_reference", {XLIB_REFERENCE_PROGRAM}, environment},
    };
    try {
        e2e::Desktop desktop;
        setenv("DISPLAY", desktop.DisplayName().c_str(), 1);
        const e2e::InputMethodSession inputMethod(desktop, e2e::InputMethodSession::Panel::Running);
        WindowWatch watch;
        RunAlternating(watch, subjects, runs);
        PrintTable(subjects, runs, "Xvfb + openbox + ibus (XIM, Anthy)", "fltk_reference");
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_startup_ime: %s\n", e.what());
        return 1;
    }
    return 0;
}
