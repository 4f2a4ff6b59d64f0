// e2e_screenshot [--wine PREFIX] EXECUTABLE DIRECTORY [PIXELS_PER_INCH]: pictures
// of the main window, empty, with a result and with the message dialog, written
// as PNG files; of the Linux program, or with --wine of the Windows program run
// under Wine in the given prefix; at the given screen resolution if one is given
// (Xft.dpi, or the prefix's LogPixels for the length of the run).
// If HEX2ASCII_THROWS_EXE names the test-only variant hex2ascii-throws (.exe
// with --wine), whose first click's conversion throws, a picture of its error box as well.
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/harness/PngFile.h"
#include "tests/e2e/harness/ScreenImage.h"
#include "tests/e2e/harness/ScreenResolution.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace e2e {
namespace {

constexpr milliseconds kRepaintInterval{100};
constexpr int kSteadyCapturesWanted = 3;

// What to take pictures of, and where to put them.
struct Shoot {
    ProgramCommand program;
    std::optional<ProgramCommand> throwingVariant;
    std::string directory;
    std::optional<int> pixelsPerInch;
};

// Nothing on the screen says when a repaint is complete, so wait until a few
// captures in a row agree: the picture has then settled.
RgbImage CaptureWhenSteady(XClient& x, const Rect& rect)
{
    RgbImage last = CaptureScreen(x, rect);
    int steady = 1;
    Deadline deadline(kDefaultTimeout);
    while (steady < kSteadyCapturesWanted) {
        if (deadline.Expired()) {
            throw TimeoutError("the picture of " + Describe(rect) + " to settle", deadline.Timeout());
        }
        std::this_thread::sleep_for(kRepaintInterval);
        RgbImage next = CaptureScreen(x, rect);
        steady = next == last ? steady + 1 : 1;
        last = std::move(next);
    }
    return last;
}

void Save(XClient& x, const Rect& rect, const std::string& path)
{
    WritePng(CaptureWhenSteady(x, rect), path);
    std::cout << "wrote " << path << '\n';
}

using Scene = std::function<void(XClient&, ProgramUnderTest&, MainWindowDriver&)>;

// The program on a desktop of its own, started at the resolution asked for and
// driven through the scene; the Wine prefix gets its own resolution back after.
void OnOwnDesktop(const ProgramCommand& command, std::optional<int> pixelsPerInch, const Scene& scene)
{
    Desktop desktop;
    ProgramSession session(desktop, command);
    std::optional<ScreenResolution> resolution;
    if (pixelsPerInch) {
        resolution.emplace(session, *pixelsPerInch);
    }
    {
        ProgramUnderTest program(session, command);
        MainWindowDriver ui(desktop, program, pixelsPerInch.value_or(kDesignPixelsPerInch));
        scene(desktop.X(), program, ui);
    }
    if (resolution) {
        resolution->Restore();
    }
}

void TakeScreenshots(XClient& x, ProgramUnderTest& program, MainWindowDriver& ui, const std::string& directory)
{
    Rect mainFrame = OuterRect(x, program.MainWindow());
    Save(x, mainFrame, directory + "/main-empty.png");

    ui.Type("4a4B");
    ui.ConvertAndReadOutput();
    ui.Tap(XK_Tab);  // back into the field, so that the output shows unselected
    Save(x, mainFrame, directory + "/main-result.png");

    ui.Type("4a4");
    ui.ClickButton1();
    Rect dialogFrame = OuterRect(x, ui.WaitForMessageDialog());
    Save(x, Union(mainFrame, dialogFrame), directory + "/message-dialog.png");
}

// As the first click of the throwing variant fails: the error box with its stop
// sign, the message and OK, over the main window.
void TakeErrorBoxScreenshot(XClient& x, ProgramUnderTest& program, MainWindowDriver& ui,
                            const std::string& directory)
{
    Rect mainFrame = OuterRect(x, program.MainWindow());
    ui.Type("4a4B");
    ui.ClickButton1();
    Rect boxFrame = OuterRect(x, program.WaitForOtherWindow("the error box"));
    Save(x, Union(mainFrame, boxFrame), directory + "/error-box.png");
}

void Run(const Shoot& shoot)
{
    OnOwnDesktop(shoot.program, shoot.pixelsPerInch, [&](XClient& x, ProgramUnderTest& program, MainWindowDriver& ui) {
        TakeScreenshots(x, program, ui, shoot.directory);
    });
    if (shoot.throwingVariant) {
        OnOwnDesktop(*shoot.throwingVariant, shoot.pixelsPerInch,
                     [&](XClient& x, ProgramUnderTest& program, MainWindowDriver& ui) {
                         TakeErrorBoxScreenshot(x, program, ui, shoot.directory);
                     });
    }
}

// A whole number of pixels per inch, in the range the program accepts from
// Xft.dpi; nothing for anything else, so that a typo is not silently ignored.
std::optional<int> ParsePixelsPerInch(const std::string& text)
{
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    int value = std::stoi(text);
    return value >= 1 && value <= 10000 ? std::optional<int>(value) : std::nullopt;
}

// The throwing variant of the program, if the environment names one.
std::optional<std::string> ThrowingVariant()
{
    const char* executable = std::getenv("HEX2ASCII_THROWS_EXE");
    return executable != nullptr && *executable != '\0' ? std::optional<std::string>(executable) : std::nullopt;
}

// The run that the command line asks for; nothing if it does not make sense.
std::optional<Shoot> ParseCommandLine(std::vector<std::string> arguments)
{
    std::optional<std::string> winePrefix;
    if (!arguments.empty() && arguments.front() == "--wine") {
        if (arguments.size() < 2 || arguments[1].empty()) {
            return std::nullopt;
        }
        winePrefix = arguments[1];
        arguments.erase(arguments.begin(), arguments.begin() + 2);
    }
    if (arguments.size() < 2 || arguments.size() > 3) {
        return std::nullopt;
    }
    Shoot shoot;
    shoot.program = winePrefix ? WindowsProgram(arguments[0], *winePrefix) : NativeProgram(arguments[0]);
    if (std::optional<std::string> variant = ThrowingVariant()) {
        shoot.throwingVariant = shoot.program.For(*variant);
    }
    shoot.directory = arguments[1];
    if (arguments.size() == 3) {
        shoot.pixelsPerInch = ParsePixelsPerInch(arguments[2]);
        if (!shoot.pixelsPerInch) {
            return std::nullopt;
        }
    }
    return shoot;
}

}  // namespace
}  // namespace e2e

int main(int argc, char** argv)
{
    std::optional<e2e::Shoot> shoot = e2e::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!shoot) {
        std::cerr << "usage: " << argv[0] << " [--wine PREFIX] EXECUTABLE DIRECTORY [PIXELS_PER_INCH]\n"
                  << "--wine PREFIX: EXECUTABLE is a Windows program, run under Wine in the prefix PREFIX\n"
                  << "  (a windows build tree's wine-prefix, made by its wine-run --prefix)\n"
                  << "PIXELS_PER_INCH: a whole number from 1 to 10000, set as Xft.dpi, or under Wine as\n"
                  << "  the prefix's LogPixels until the pictures are taken\n"
                  << "HEX2ASCII_THROWS_EXE: if set, the variant hex2ascii-throws (.exe), for error-box.png\n";
        return 2;
    }
    try {
        e2e::Run(*shoot);
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
