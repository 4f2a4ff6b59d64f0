// e2e_screenshot EXECUTABLE DIRECTORY: pictures of the main window for the
// README, empty, with a result and with the message dialog, written as PNG files.
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/harness/PngFile.h"
#include "tests/e2e/harness/ScreenImage.h"

#include <chrono>
#include <exception>
#include <iostream>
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

void TakeScreenshots(const std::string& executable, const std::string& directory)
{
    Desktop desktop;
    ProgramUnderTest program(desktop, executable);
    MainWindowDriver ui(desktop, program);
    XClient& x = desktop.X();
    Rect mainFrame = OuterRect(x, program.MainWindow());
    Save(x, mainFrame, directory + "/main-empty.png");

    ui.Type("4a4B");
    ui.ClickButton1();
    ui.Tap(XK_Tab);
    ui.ReadOutput();
    ui.Tap(XK_Tab);  // back into the field, so that the output shows unselected
    Save(x, mainFrame, directory + "/main-result.png");

    ui.Type("4a4");
    ui.ClickButton1();
    Rect dialogFrame = OuterRect(x, ui.WaitForMessageDialog());
    Save(x, Union(mainFrame, dialogFrame), directory + "/message-dialog.png");
}

}  // namespace
}  // namespace e2e

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: " << argv[0] << " EXECUTABLE DIRECTORY\n";
        return 2;
    }
    try {
        e2e::TakeScreenshots(argv[1], argv[2]);
    } catch (const std::exception& error) {
        std::cerr << argv[0] << ": " << error.what() << '\n';
        return 1;
    }
    return 0;
}
