// One scripted session of the installed program under valgrind memcheck: start,
// type, convert, the missing-character dialog, close.

// HEX2ASCII_EXE names the wrapper that runs it under valgrind, whose exit code 99
// means a memory error or leak. The program starts here rather than through
// ProgramUnderTest, whose wait for the main window (the harness's ten seconds) is
// shorter than valgrind's start on a loaded machine.

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/WindowProperties.h"
#include "tests/e2e/harness/WindowTree.h"

#include <X11/keysym.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace e2e {
namespace {

const std::string kWmClassName = "hex2ascii";
const std::string kMissingCharacterMessage = "どこか一文字不足";
// Everything runs tens of times slower under valgrind.
constexpr milliseconds kValgrindTimeout{120000};
// Client points: the centres of Button1 (60,60 177x25) and MaskEdit1 (4,28 289x25).
constexpr int kButton1X = 60 + 177 / 2;
constexpr int kButton1Y = 60 + 25 / 2;
constexpr int kMaskEdit1X = 4 + 289 / 2;
constexpr int kMaskEdit1Y = 28 + 25 / 2;

class ValgrindSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* executable = std::getenv("HEX2ASCII_EXE");
        ASSERT_NE(executable, nullptr) << "HEX2ASCII_EXE must name the valgrind wrapper of the program";
        desktop_ = std::make_unique<Desktop>();
        ChildOptions options;
        options.argv = {executable};
        options.environment = {{"DISPLAY", desktop_->DisplayName()}};
        program_ = std::make_unique<ChildProcess>(options);
        main_ = WaitForFocusedWindow([&](Window w) { return !TransientFor(X(), w); }, "the main window");
    }

    void TearDown() override
    {
        program_.reset();
        desktop_.reset();
    }

    XClient& X() { return desktop_->X(); }
    Keyboard& Keys() { return desktop_->Keys(); }

    Window WaitForFocusedWindow(const std::function<bool(Window)>& wanted, const std::string& what)
    {
        Window found = None;
        X().WaitUntil(
            [&] {
                if (auto ended = program_->Poll()) {
                    throw std::runtime_error("the program ended with " + ended->Describe() + " before " + what);
                }
                for (Window w : ProgramWindows(X(), program_->Pid(), kWmClassName)) {
                    found = wanted(w) && IsShown(X(), w) && HasFocus(X(), w) ? w : found;
                }
                return found != None;
            },
            what + " to show and take the focus", kValgrindTimeout);
        return found;
    }

    void ClickAt(int clientX, int clientY)
    {
        desktop_->Mouse().ClickAt(main_, clientX, clientY);
        SyncWithWindowManager(X());
    }

    // Ctrl+C in the focused control and the copied text, once the program has answered.
    std::string Copy()
    {
        Clipboard& clipboard = desktop_->ClipboardSelection();
        clipboard.Offer("");
        Keys().Tap(XK_c, {XK_Control_L});
        X().WaitUntil([&] { return clipboard.Taken(); }, "the program to copy on Ctrl+C", kValgrindTimeout);
        return clipboard.Read(kValgrindTimeout);
    }

    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<ChildProcess> program_;
    Window main_ = None;
};

TEST_F(ValgrindSessionTest, TypeConvertMessageAndCloseWithoutMemoryErrors)
{
    Keys().Type("4a4B");
    ClickAt(kButton1X, kButton1Y);
    Keys().Tap(XK_Tab);
    EXPECT_EQ(Copy(), "JK");

    ClickAt(kMaskEdit1X, kMaskEdit1Y);
    Keys().Tap(XK_Home);
    Keys().Type("4a4B4:");  // cell 3 gets a 4 and nothing else
    ClickAt(kButton1X, kButton1Y);
    Window dialog = WaitForFocusedWindow([&](Window w) { return w != main_; }, "the message dialog");
    EXPECT_EQ(Copy(), kMissingCharacterMessage);
    Keys().Tap(XK_Return);
    X().WaitUntil([&] { return !IsShown(X(), dialog); }, "the message dialog to close", kValgrindTimeout);

    SendDeleteWindow(X(), main_);
    std::optional<ExitStatus> status = program_->WaitForExit(kValgrindTimeout);
    ASSERT_TRUE(status.has_value()) << "the program still runs after its window was closed";
    EXPECT_TRUE(status->exited) << status->Describe();
    EXPECT_EQ(status->code, 0) << status->Describe() << " (99: valgrind found errors, see its report above)";
}

}  // namespace
}  // namespace e2e
