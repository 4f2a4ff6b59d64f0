// End-to-end tests of the Windows program under Wine: the cross-built .exe on
// its own Xvfb and openbox, typed at, clicked and read back as a user would.

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/e2e/harness/ClientSync.h"
#include "tests/e2e/harness/Desktop.h"
#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/WindowProperties.h"
#include "tests/e2e/harness/WinePrefix.h"
#include "tests/e2e/harness/WineProgram.h"

#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

namespace e2e {
namespace {

const std::string kApplicationTitle = "hex2ascii";
const std::string kCaption = "変換！";
// Button1's centre, and a point of the panel with no control, at 96 ppi.
constexpr int kButton1X = 60 + 177 / 2;
constexpr int kButton1Y = 60 + 25 / 2;
constexpr int kQuietX = 4;
constexpr int kQuietY = 128;

std::string Environment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

class WineSessionTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Desktop bare(false);
        prefix_ = std::make_unique<WinePrefix>(Environment("HEX2ASCII_WINE_PREFIX"), bare.DisplayName());
        prefix_->Stop();
    }
    static void TearDownTestSuite() { prefix_.reset(); }

    void SetUp() override
    {
        ASSERT_FALSE(Environment("HEX2ASCII_WINDOWS_EXE").empty()) << "HEX2ASCII_WINDOWS_EXE must name hex2ascii.exe";
        desktop_ = std::make_unique<Desktop>();
        program_ = std::make_unique<WineProgram>(*desktop_, *prefix_, Environment("HEX2ASCII_WINDOWS_EXE"), kCaption);
        desktop_->Mouse().SetSettle([this] { Settle(); });
    }
    // The program and its Wine processes go before the display they are on.
    void TearDown() override
    {
        program_.reset();
        prefix_->Stop();
        desktop_.reset();
    }

    XClient& X() { return desktop_->X(); }
    Keyboard& Keys() { return desktop_->Keys(); }
    Window Main() { return program_->MainWindow(); }

    // The window manager and then the program have handled all sent before.
    void Settle()
    {
        SyncWithWindowManager(X());
        SyncWithClient(X(), Main(), kQuietX, kQuietY);
    }
    void ClickButton1() { desktop_->Mouse().ClickAt(Main(), kButton1X, kButton1Y); }
    // Ctrl+C in the focused control, and the text that it copied: Wine takes
    // CLIPBOARD from a thread of its own, a while after the copy.
    std::string Copy()
    {
        Clipboard& clipboard = desktop_->ClipboardSelection();
        clipboard.Offer("");
        Keys().Tap(XK_c, {XK_Control_L});
        X().WaitUntil([&] { return clipboard.Taken(); }, "the program to copy to CLIPBOARD on Ctrl+C");
        return clipboard.Read();
    }

    static std::unique_ptr<WinePrefix> prefix_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<WineProgram> program_;
};

std::unique_ptr<WinePrefix> WineSessionTest::prefix_;

TEST_F(WineSessionTest, ConvertsTheTypedCellsOnAClickAndEndsWithExitCodeZero)
{
    Keys().Type("4a4B");
    ClickButton1();
    Keys().Tap(XK_Tab);
    EXPECT_EQ(Copy(), "JK");

    SendDeleteWindow(X(), Main());
    const std::optional<ExitStatus> status = program_->WaitForExit(std::chrono::seconds(30));
    ASSERT_TRUE(status) << "the program did not end";
    EXPECT_TRUE(status->exited && status->code == 0) << status->Describe();
}

TEST_F(WineSessionTest, EnterOnTheFocusedButtonConverts)
{
    Keys().Type("4a4B");
    Keys().Tap(XK_Tab);
    Keys().Tap(XK_Return);
    Keys().Tap(XK_Tab);
    EXPECT_EQ(Copy(), "JK");
}

TEST_F(WineSessionTest, OneCharacterCellShowsTheMessageDialogThatEnterCloses)
{
    Keys().Type("4");
    ClickButton1();
    const Window dialog = program_->WaitForDialog("the message dialog");
    EXPECT_EQ(TextProperty(X(), dialog, "_NET_WM_NAME"), kApplicationTitle);

    Keys().Tap(XK_Return);
    program_->WaitUntilClosed(dialog, "the message dialog");
}

TEST_F(WineSessionTest, TheTaskbarShowsTheApplicationWindowWithTheTitle)
{
    const Window application = program_->ApplicationWindow();
    const auto skipsTaskbar = [&](Window window) {
        const std::vector<long> states = LongsProperty(X(), window, "_NET_WM_STATE");
        return std::ranges::count(states, static_cast<long>(X().Intern("_NET_WM_STATE_SKIP_TASKBAR"))) > 0;
    };
    EXPECT_EQ(TextProperty(X(), application, "_NET_WM_NAME"), kApplicationTitle);
    EXPECT_FALSE(skipsTaskbar(application));
    EXPECT_TRUE(skipsTaskbar(Main()));
}

}  // namespace
}  // namespace e2e
