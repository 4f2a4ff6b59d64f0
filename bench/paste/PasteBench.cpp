// The paste benchmark: the time from Ctrl+V in MaskEdit1 until the field shows
// the result, for clipboard texts of 10 KB, 1 MB and 10 MB. Prints the median,
// fastest and slowest run per size, and how many pastes never arrived.
//
// usage: bench_paste [runs]
#include "bench/Median.h"
#include "bench/paste/PaintWatch.h"
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/ProgramUnderTest.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int DefaultRuns = 15;
// A paste that has not beeped by then never will: FLTK 1.3.8's reader of texts
// sent in pieces sometimes ends with nothing read (see the README).
constexpr e2e::milliseconds LostPasteTimeout{10000};

struct Size {
    const char* Name;
    std::size_t Bytes;
};

constexpr Size Sizes[] = {
    {"10 KB", 10 * 1024},
    {"1 MB", 1024 * 1024},
    {"10 MB", 10 * 1024 * 1024},
};

struct RunTimes {
    double BeepMs;
    double ShownMs;
};

struct Results {
    std::vector<double> BeepMs;
    std::vector<double> ShownMs;
    int Lost = 0;
};

// "41" over and over: the field takes the first 26 characters, and the rest is
// refused with one beep.
std::string PastedText(std::size_t bytes)
{
    std::string text(bytes, '4');
    for (std::size_t i = 1; i < bytes; i += 2) {
        text[i] = '1';
    }
    return text;
}

// One paste on a desktop and program of its own, into the field all selected;
// nothing if the paste never arrived. Each run is fresh because a transfer in
// pieces that the program gave up stays open in the harness's clipboard and
// would feed the next paste.
std::optional<RunTimes> PasteOnce(const std::string& program, const std::string& text)
{
    e2e::Desktop desktop;
    e2e::ProgramUnderTest programUnderTest(desktop, program);
    e2e::MainWindowDriver ui(desktop, programUnderTest);
    PaintWatch watch(desktop, programUnderTest.MainWindow());
    e2e::Clipboard& clipboard = desktop.ClipboardSelection();

    // A short paste first, then all of the field selected again: what is done
    // once per program or desktop (the harness's keycodes, the program's first
    // paste, drawing the digits' glyphs for the first time) is not timed below.
    clipboard.Offer("41");
    ui.Tap(XK_v, {XK_Control_L});
    desktop.X().WaitUntil([&] { return clipboard.TextRequestsServed() > 0; }, "the program to ask for a short text");
    ui.Tap(XK_a, {XK_Control_L});
    clipboard.Offer(text);
    ui.SyncWithProgram();

    // The result shows with the paint that follows the beep; the round trip with
    // the program after it makes sure that all of that paint has been seen.
    const int bellsBefore = desktop.Bells().Count();
    watch.Start();
    ui.Tap(XK_v, {XK_Control_L});
    try {
        desktop.X().WaitUntil([&] { return watch.PaintedAfterBeep(); }, "the field to show the paste",
                              LostPasteTimeout);
    } catch (const e2e::TimeoutError&) {
        if (desktop.Bells().Count() == bellsBefore) {
            return std::nullopt;
        }
        throw;
    }
    ui.SyncWithProgram();
    const RunTimes times{watch.BeepMs(), watch.LastPaintMs()};
    const int beeps = desktop.Bells().Count() - bellsBefore;
    if (beeps != 1) {
        throw std::runtime_error("a paste beeped " + std::to_string(beeps) + " times instead of once");
    }
    if (ui.ReadFieldCells() != std::vector<std::string>(e2e::kCellCount, "41")) {
        throw std::runtime_error("after a paste the field does not hold 41 in every cell");
    }
    return times;
}

Results MeasureSize(const Size& size, const std::string& program, int runs)
{
    const std::string text = PastedText(size.Bytes);
    Results results;
    while (static_cast<int>(results.ShownMs.size()) < runs) {
        if (results.Lost >= runs) {
            throw std::runtime_error(std::string("more pastes of ") + size.Name + " were lost than arrived");
        }
        if (const std::optional<RunTimes> times = PasteOnce(program, text)) {
            results.BeepMs.push_back(times->BeepMs);
            results.ShownMs.push_back(times->ShownMs);
        } else {
            ++results.Lost;
        }
    }
    return results;
}

void PrintTable(const std::vector<Results>& results, int runs)
{
    std::printf("Ctrl+V in MaskEdit1 until the field is shown (the beep for the rest of the text, then the main\n"
                "window's paint), \"41\" repeated; %d pastes per size, each on an Xvfb + openbox + program of its own\n\n",
                runs);
    std::printf("%-8s %10s %10s %10s %10s %6s\n", "size", "beep ms", "shown ms", "min ms", "max ms", "lost");
    for (std::size_t i = 0; i < results.size(); ++i) {
        const std::vector<double>& shown = results[i].ShownMs;
        std::printf("%-8s %10.1f %10.1f %10.1f %10.1f %6d\n", Sizes[i].Name, Median(results[i].BeepMs), Median(shown),
                    *std::ranges::min_element(shown), *std::ranges::max_element(shown), results[i].Lost);
    }
    std::printf("\n(beep ms and shown ms are medians, min and max are of shown; lost: pastes that never arrived,\n"
                "run again and not counted in the times)\n");
}

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : DefaultRuns;
    try {
        std::vector<Results> results;
        for (const Size& size : Sizes) {
            results.push_back(MeasureSize(size, HEX2ASCII_PROGRAM, runs));
        }
        PrintTable(results, runs);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_paste: %s\n", e.what());
        return 1;
    }
    return 0;
}
