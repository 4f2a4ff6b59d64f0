// e2e_screenshot EXECUTABLE DIRECTORY [PIXELS_PER_INCH]: pictures of the main
// window for the README, empty, with a result and with the message dialog,
// written as PNG files; at the given screen resolution (Xft.dpi) if one is given.
// If HEX2ASCII_THROWS_EXE names the test-only variant hex2ascii-throws, whose
// first click's conversion throws, a picture of its error box as well.
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/harness/PngFile.h"
#include "tests/e2e/harness/ScreenImage.h"
#include "tests/e2e/harness/ScreenResolution.h"

#include <chrono>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <optional>
#include <string>
#include <thread>

namespace e2e {
namespace {

constexpr milliseconds kRepaintInterval{100};
constexpr int kSteadyCapturesWanted = 3;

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

// The throwing variant of the program, if the environment names one.
std::optional<std::string> ThrowingVariant()
{
    const char* executable = std::getenv("HEX2ASCII_THROWS_EXE");
    return executable != nullptr && *executable != '\0' ? std::optional<std::string>(executable) : std::nullopt;
}

// A desktop of its own, at the screen resolution given if one is, with the
// program started on it and a driver for its main window.
class ScreenshotDesktop {
public:
    ScreenshotDesktop(const std::string& executable, std::optional<int> pixelsPerInch)
        : program_(AtResolution(desktop_, pixelsPerInch), executable),
          ui_(desktop_, program_, pixelsPerInch.value_or(kDesignPixelsPerInch))
    {
    }

    XClient& X() { return desktop_.X(); }
    ProgramUnderTest& Program() { return program_; }
    MainWindowDriver& Ui() { return ui_; }
    Rect MainFrame() { return OuterRect(desktop_.X(), program_.MainWindow()); }

private:
    // The resolution is set before the program starts, which reads it once.
    static Desktop& AtResolution(Desktop& desktop, std::optional<int> pixelsPerInch)
    {
        if (pixelsPerInch) {
            SetXftDpi(desktop.X(), *pixelsPerInch);
        }
        return desktop;
    }

    Desktop desktop_;
    ProgramUnderTest program_;
    MainWindowDriver ui_;
};

void TakeScreenshots(const std::string& executable, const std::string& directory,
                     std::optional<int> pixelsPerInch)
{
    ScreenshotDesktop shot(executable, pixelsPerInch);
    MainWindowDriver& ui = shot.Ui();
    XClient& x = shot.X();
    Rect mainFrame = shot.MainFrame();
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

// On a desktop of its own, as the first click of the variant fails: the error
// box with its stop sign, the message and OK, over the main window.
void TakeErrorBoxScreenshot(const std::string& throwingVariant, const std::string& directory,
                            std::optional<int> pixelsPerInch)
{
    ScreenshotDesktop shot(throwingVariant, pixelsPerInch);
    XClient& x = shot.X();
    Rect mainFrame = shot.MainFrame();

    shot.Ui().Type("4a4B");
    shot.Ui().ClickButton1();
    Rect boxFrame = OuterRect(x, shot.Program().WaitForOtherWindow("the error box"));
    Save(x, Union(mainFrame, boxFrame), directory + "/error-box.png");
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

}  // namespace
}  // namespace e2e

int main(int argc, char** argv)
{
    std::optional<int> pixelsPerInch;
    if (argc == 4) {
        pixelsPerInch = e2e::ParsePixelsPerInch(argv[3]);
    }
    if (argc < 3 || argc > 4 || (argc == 4 && !pixelsPerInch)) {
        std::cerr << "usage: " << argv[0] << " EXECUTABLE DIRECTORY [PIXELS_PER_INCH]\n"
                  << "PIXELS_PER_INCH: a whole number from 1 to 10000, set as Xft.dpi\n"
                  << "HEX2ASCII_THROWS_EXE: if set, the variant hex2ascii-throws, for error-box.png\n";
        return 2;
    }
    try {
        e2e::TakeScreenshots(argv[1], argv[2], pixelsPerInch);
        if (std::optional<std::string> throwingVariant = e2e::ThrowingVariant()) {
            e2e::TakeErrorBoxScreenshot(*throwingVariant, argv[2], pixelsPerInch);
        }
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
