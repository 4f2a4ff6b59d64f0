// End-to-end tests of the program's life around its window: how it ends, how it
// shows failures at start-up and in a click, its title and icon, several copies
// and the command line, each on an Xvfb and openbox of its own.

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/CaseName.h"
#include "tests/e2e/LifecycleDriver.h"
#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/harness/OtherApplication.h"
#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/WindowProperties.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {
namespace {

const std::string kInstalledTitle = "hex2ascii";
const std::string kOutOfMemoryMessage = "メモリが不足しています";
const std::string kInjectedFailureMessage = "injected failure in Button1Click";
constexpr int kIconSide = 32;
// clBtnFace, the colour of every form, as this program shows it.
constexpr Rgb kButtonFace{240, 240, 240};
// Nothing listens there: Xvfb picks the lowest free display numbers.
const std::string kDisplayWithoutServer = ":59999";

// The test-only variants: the Linux build's beside the installed program, the
// Windows build's (hex2ascii-NAME.exe), where it has them, beside its program.
struct Variant {
    std::string name;
    std::string linuxExecutable;
};
const Variant kBadForm{"bad-form", HEX2ASCII_BAD_FORM_EXE};
const Variant kThrows{"throws", HEX2ASCII_THROWS_EXE};
const Variant kAborts{"aborts", HEX2ASCII_ABORTS_EXE};
const Variant kOutOfMemory{"out-of-memory", HEX2ASCII_OUT_OF_MEMORY_EXE};
const Variant kStartThrows{"start-throws", HEX2ASCII_START_THROWS_EXE};
const Variant kStartOutOfMemory{"start-out-of-memory", HEX2ASCII_START_OUT_OF_MEMORY_EXE};
const Variant kPasteThrows{"paste-throws", HEX2ASCII_PASTE_THROWS_EXE};
const Variant kShowsActivation{"shows-activation", HEX2ASCII_SHOWS_ACTIVATION_EXE};

std::string WindowsVariantPath(const ProgramCommand& installed, const Variant& variant)
{
    return (std::filesystem::path(installed.executable).parent_path() / ("hex2ascii-" + variant.name + ".exe")).string();
}

// The program's command with a variant's executable; nothing if the build has no such variant.
std::optional<ProgramCommand> VariantOf(const ProgramCommand& installed, const Variant& variant)
{
    if (!installed.UnderWine()) {
        return installed.For(variant.linuxExecutable);
    }
    std::string path = WindowsVariantPath(installed, variant);
    if (!std::filesystem::exists(path)) {
        return std::nullopt;
    }
    return installed.For(path);
}

std::string NoVariant(const ProgramCommand& installed, const Variant& variant)
{
    return "the Windows build has no test-only variant " + WindowsVariantPath(installed, variant);
}

void ExpectExitCodeZero(const std::optional<ExitStatus>& status)
{
    ASSERT_TRUE(status.has_value()) << "the program still runs";
    EXPECT_TRUE(status->exited) << status->Describe();
    EXPECT_EQ(status->code, 0) << status->Describe();
}

// A fresh desktop for every test; the programs and drivers that a test starts
// on it go before it.
class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        installed_ = ProgramFromEnvironment();
        desktop_ = std::make_unique<Desktop>(Manager());
        session_ = std::make_unique<ProgramSession>(*desktop_, installed_);
    }

    void TearDown() override
    {
        drivers_.clear();
        programs_.clear();
        started_.clear();
        session_.reset();
        desktop_.reset();
    }

    virtual WindowManagerKind Manager() const { return WindowManagerKind::Openbox; }

    Desktop& Screen() { return *desktop_; }
    XClient& X() { return desktop_->X(); }
    ProgramSession& Session() { return *session_; }
    // The installed program's command.
    const ProgramCommand& Installed() const { return installed_; }
    std::optional<ProgramCommand> Variant(const struct Variant& variant) const { return VariantOf(installed_, variant); }
    std::string Missing(const struct Variant& variant) const { return NoVariant(installed_, variant); }

    // Starts the program and waits for its main window.
    ProgramUnderTest& Start(const ProgramCommand& command)
    {
        programs_.push_back(std::make_unique<ProgramUnderTest>(*session_, command));
        return *programs_.back();
    }
    // Starts the program and a driver for its main window.
    MainWindowDriver& StartDriven(const ProgramCommand& command)
    {
        ProgramUnderTest& program = Start(command);
        drivers_.push_back(std::make_unique<MainWindowDriver>(*desktop_, program));
        return *drivers_.back();
    }
    // Starts the program without waiting for any window.
    StartedProgram& StartBare(const ProgramCommand& command)
    {
        started_.push_back(std::make_unique<StartedProgram>(*session_, command));
        return *started_.back();
    }
    ProgramUnderTest& Program(std::size_t index = 0) { return *programs_.at(index); }

    // Closes a box with Enter, its OK button's key, and waits until it has gone.
    void PressOk(ProgramUnderTest& program, Window box)
    {
        Screen().Keys().Tap(XK_Return);
        program.WaitUntilClosed(box, "the box");
    }

    // Starts the throwing variant, whose first click opens the error box, and the
    // next click (on a one-character cell) the message dialog; checks each box while it shows.
    void WithEachMessageBox(const ProgramCommand& throws,
                            const std::function<void(Window box, const std::string& what)>& check)
    {
        MainWindowDriver& ui = StartDriven(throws);
        ui.Type("4:");
        ui.ClickButton1();
        Window box = Program().WaitForOtherWindow("the error box");
        check(box, "the error box");
        PressOk(Program(), box);
        ui.ClickButton1();
        check(ui.WaitForMessageDialog(), "the message dialog");
    }

    void ExpectApplicationIcon(Window window, const std::string& what)
    {
        IconPictureProperty icon = NetWmIcon(X(), window);
        EXPECT_EQ(icon.width, kIconSide) << what;
        EXPECT_EQ(icon.height, kIconSide) << what;
        ASSERT_EQ(icon.argb.size(), static_cast<std::size_t>(kIconSide * kIconSide)) << what;
        EXPECT_EQ(icon.extraItems, 0u) << what << ": one picture only";
        auto alpha = [](std::uint32_t argb) { return argb >> 24; };
        EXPECT_TRUE(std::any_of(icon.argb.begin(), icon.argb.end(), [&](auto p) { return alpha(p) == 0; })) << what;
        EXPECT_TRUE(std::any_of(icon.argb.begin(), icon.argb.end(), [&](auto p) { return alpha(p) == 0xff; })) << what;
    }

private:
    ProgramCommand installed_;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<ProgramSession> session_;
    std::vector<std::unique_ptr<ProgramUnderTest>> programs_;
    std::vector<std::unique_ptr<StartedProgram>> started_;
    std::vector<std::unique_ptr<MainWindowDriver>> drivers_;
};

template <typename Case>
class LifecycleCaseTest : public LifecycleTest, public ::testing::WithParamInterface<Case> {
};

struct SignalCase {
    std::string name;
    int signal;
    friend void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }
};

using SignalTest = LifecycleCaseTest<SignalCase>;

TEST_P(SignalTest, EndsTheLoopWithExitCodeZero)
{
    if (Installed().UnderWine()) {
        GTEST_SKIP() << "A Windows program is asked to close by other programs, not by POSIX signals: CloseRequestTest";
    }
    ProgramUnderTest& program = Start(Installed());
    ASSERT_EQ(kill(program.Pid(), GetParam().signal), 0);
    ExpectExitCodeZero(program.WaitForExit());
}

INSTANTIATE_TEST_SUITE_P(Signals, SignalTest,
                         ::testing::Values(SignalCase{"Terminate", SIGTERM}, SignalCase{"HangUp", SIGHUP},
                                           SignalCase{"Interrupt", SIGINT}),
                         CaseName<SignalCase>);

TEST_F(LifecycleTest, LostXServerEndsTheProgramWithExitCodeZero)
{
    if (Installed().UnderWine()) {
        GTEST_SKIP() << "A Windows program has no X server to lose; the end of its session is tested instead";
    }
    ProgramUnderTest& program = Start(Installed());
    SurviveLostServer(X());
    ASSERT_EQ(kill(ServerPid(X()), SIGKILL), 0);
    ExpectExitCodeZero(program.WaitForExit());
}

// The Windows counterparts of the signals and the lost server: another program
// asks this one to close (taskkill without /F posts WM_CLOSE to each of its
// top-level windows), or the session ends (wineboot --end-session sends
// WM_QUERYENDSESSION and WM_ENDSESSION to every top-level window).
struct CloseRequestCase {
    std::string name;
    std::vector<std::string> command;  // a Wine program and its arguments
    friend void PrintTo(const CloseRequestCase& c, std::ostream* out) { *out << c.name; }
};

using CloseRequestTest = LifecycleCaseTest<CloseRequestCase>;

TEST_P(CloseRequestTest, EndsTheProgramWithExitCodeZero)
{
    if (!Installed().UnderWine()) {
        GTEST_SKIP() << "Only a Windows program is asked to close by other programs this way";
    }
    ProgramUnderTest& program = Start(Installed());
    ChildOptions options = Installed().OnDisplay(Screen().DisplayName());
    options.argv = Installed().launcher;
    for (const std::string& part : GetParam().command) {
        options.argv.push_back(part == "PROGRAM" ? std::filesystem::path(Installed().executable).filename().string()
                                                 : part);
    }
    ChildProcess request(options);
    std::optional<ExitStatus> requested = request.WaitForExit(kDefaultTimeout);
    ASSERT_TRUE(requested.has_value()) << "the request is still running";
    ExpectExitCodeZero(program.WaitForExit());
    EXPECT_TRUE(requested->exited && requested->code == 0) << "the request ended with " << requested->Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Requests, CloseRequestTest,
    ::testing::Values(CloseRequestCase{"TaskKill", {"taskkill", "/IM", "PROGRAM"}},
                      CloseRequestCase{"EndOfTheSession", {"wineboot", "--end-session"}}),
    CaseName<CloseRequestCase>);

struct NoDisplayCase {
    std::string name;
    std::string display;  // empty: DISPLAY is not set at all
    std::string message;
    friend void PrintTo(const NoDisplayCase& c, std::ostream* out) { *out << c.name; }
};

class NoDisplayTest : public ::testing::TestWithParam<NoDisplayCase> {
};

TEST_P(NoDisplayTest, SaysSoOnStandardErrorAndExitsWithZero)
{
    ProgramCommand installed = ProgramFromEnvironment();
    if (installed.UnderWine()) {
        GTEST_SKIP() << "A Windows program always has a desktop to show its windows on";
    }
    PlainRun run = RunWithoutDesktop({installed.executable}, {{"DISPLAY", GetParam().display}});
    EXPECT_TRUE(run.status.exited) << run.status.Describe();
    EXPECT_EQ(run.status.code, 0) << run.status.Describe();
    EXPECT_EQ(run.standardError, kInstalledTitle + ": " + GetParam().message + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Displays, NoDisplayTest,
    ::testing::Values(NoDisplayCase{"Unset", "", "Cannot open the display: DISPLAY is not set"},
                      NoDisplayCase{"WithoutServer", kDisplayWithoutServer,
                                    "Cannot open the display \"" + kDisplayWithoutServer + "\""}),
    CaseName<NoDisplayCase>);

struct StartupFailureCase {
    std::string name;
    Variant variant;
    std::string title;
    std::vector<std::string> textParts;  // each in the box's text; none: the text is empty
    friend void PrintTo(const StartupFailureCase& c, std::ostream* out) { *out << c.name; }
};

using StartupFailureTest = LifecycleCaseTest<StartupFailureCase>;

TEST_P(StartupFailureTest, ShowsTheErrorBoxInsteadOfTheMainWindowThenExitsWithZero)
{
    const StartupFailureCase& c = GetParam();
    std::optional<ProgramCommand> variant = Variant(c.variant);
    if (!variant) {
        GTEST_SKIP() << Missing(c.variant);
    }
    MapRecorder maps(X());
    StartedProgram& program = StartBare(*variant);
    Window box = program.WaitForOnlyWindow("the error box");
    EXPECT_EQ(TextProperty(X(), box, "_NET_WM_NAME"), c.title);
    EXPECT_TRUE(ShowsStopIcon(X(), box));
    std::string text = ErrorBoxText(Session(), program.Command(), box);
    if (c.textParts.empty()) {
        EXPECT_EQ(text, "");
    }
    for (const std::string& part : c.textParts) {
        EXPECT_NE(text.find(part), std::string::npos) << "\"" << part << "\" in \"" << text << "\"";
    }

    Screen().Keys().Tap(XK_Return);
    ExpectExitCodeZero(program.WaitForExit());
    std::vector<MapRecorder::Mapped> mapped = maps.MappedBy(program.Pid());
    ASSERT_EQ(mapped.size(), 1u) << "the program mapped a window besides the error box";
    EXPECT_EQ(mapped.front().window, box);
}

// The bad form's fifth line has the unknown property Colour.
INSTANTIATE_TEST_SUITE_P(
    Variants, StartupFailureTest,
    ::testing::Values(StartupFailureCase{"UnknownPropertyInTheForm", kBadForm, "hex2ascii-bad-form", {"line 5", "Colour"}},
                      StartupFailureCase{"NoException", kStartThrows, "hex2ascii-start-throws", {}},
                      StartupFailureCase{"OutOfMemory", kStartOutOfMemory, "hex2ascii-start-out-of-memory",
                                         {kOutOfMemoryMessage}}),
    CaseName<StartupFailureCase>);

struct ClickFailureCase {
    std::string name;
    Variant variant;
    std::string title;
    std::optional<std::string> message;  // none: nothing is shown
    friend void PrintTo(const ClickFailureCase& c, std::ostream* out) { *out << c.name; }
};

using ClickFailureTest = LifecycleCaseTest<ClickFailureCase>;

// The first click's conversion fails after Edit1 was cleared; the next converts.
TEST_P(ClickFailureTest, IsShownOrDroppedAndTheNextClickConverts)
{
    const ClickFailureCase& c = GetParam();
    std::optional<ProgramCommand> variant = Variant(c.variant);
    if (!variant) {
        GTEST_SKIP() << Missing(c.variant);
    }
    MainWindowDriver& ui = StartDriven(*variant);
    ui.Type("41");
    ui.ClickButton1();
    if (c.message) {
        Window box = Program().WaitForOtherWindow("the error box");
        EXPECT_EQ(TextProperty(X(), box, "_NET_WM_NAME"), c.title);
        EXPECT_EQ(TransientFor(X(), box), Program().MainWindow());
        EXPECT_TRUE(ShowsStopIcon(X(), box));
        EXPECT_EQ(ErrorBoxText(Session(), *variant, box), *c.message);
        PressOk(Program(), box);
    } else {
        EXPECT_FALSE(ui.OtherWindowShown());
    }
    ui.Tap(XK_Tab);
    EXPECT_EQ(ui.ReadOutput(), "");
    EXPECT_EQ(ui.ConvertAndReadOutput(), "A");
}

INSTANTIATE_TEST_SUITE_P(
    Variants, ClickFailureTest,
    ::testing::Values(ClickFailureCase{"Exception", kThrows, "hex2ascii-throws", kInjectedFailureMessage},
                      ClickFailureCase{"Abort", kAborts, "hex2ascii-aborts", std::nullopt},
                      ClickFailureCase{"OutOfMemory", kOutOfMemory, "hex2ascii-out-of-memory",
                                       kOutOfMemoryMessage}),
    CaseName<ClickFailureCase>);

// A failure while the pasted text is handed to the field is shown like any
// other; the program goes on, and closing the box leaves the caret where it was.
TEST_F(LifecycleTest, FailingPasteIsShownAndTheNextPasteWorks)
{
    std::optional<ProgramCommand> pasteThrows = Variant(kPasteThrows);
    if (!pasteThrows) {
        GTEST_SKIP() << Missing(kPasteThrows);
    }
    MainWindowDriver& ui = StartDriven(*pasteThrows);
    Clipboard& clipboard = Screen().ClipboardSelection();
    ui.Type("4a4");
    clipboard.Offer("41");
    ui.Tap(XK_v, {XK_Control_L});
    Window box = Program().WaitForOtherWindow("the error box");
    EXPECT_TRUE(ShowsStopIcon(X(), box));
    EXPECT_EQ(ErrorBoxText(Session(), *pasteThrows, box), "injected failure in a paste");
    PressOk(Program(), box);
    ui.Type("B");
    clipboard.Offer("41");
    const int served = clipboard.TextRequestsServed();
    ui.Tap(XK_v, {XK_Control_L});
    X().WaitUntil([&] { return clipboard.TextRequestsServed() > served; }, "the program to ask for the pasted text");
    EXPECT_EQ(ui.ConvertAndReadOutput(), "JKA");
}

struct TitleCase {
    std::string name;
    std::string fileName;
    std::string title;
    friend void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }
};

using TitleTest = LifecycleCaseTest<TitleCase>;

// Each name both as the window manager's extension has it and as the ICCCM's
// readers decode it.
TEST_P(TitleTest, NamesTheTaskbarEntryAndTheMessageDialog)
{
    const std::string& title = GetParam().title;
    const TemporaryDirectory directory("copies");
    MainWindowDriver& ui =
        StartDriven(Installed().For(directory.CopyAs(Installed().executable, GetParam().fileName)));
    EXPECT_EQ(TaskbarTitle(X(), Program()), title);
    EXPECT_EQ(IcccmTaskbarTitle(X(), Program()), title);
    ui.Type("4:");
    ui.ClickButton1();
    Window dialog = ui.WaitForMessageDialog();
    EXPECT_EQ(TextProperty(X(), dialog, "_NET_WM_NAME"), title);
    EXPECT_EQ(WmName(X(), dialog), title);
    EXPECT_EQ(WmIconName(X(), dialog), title);
}

TEST_P(TitleTest, NamesTheErrorBox)
{
    const std::string& title = GetParam().title;
    const TemporaryDirectory directory("copies");
    std::optional<ProgramCommand> throws = Variant(kThrows);
    if (!throws) {
        GTEST_SKIP() << Missing(kThrows);
    }
    MainWindowDriver& ui = StartDriven(throws->For(directory.CopyAs(throws->executable, GetParam().fileName)));
    ui.ClickButton1();
    Window box = Program().WaitForOtherWindow("the error box");
    EXPECT_EQ(TextProperty(X(), box, "_NET_WM_NAME"), title);
    EXPECT_EQ(WmName(X(), box), title);
    EXPECT_EQ(WmIconName(X(), box), title);
}

INSTANTIATE_TEST_SUITE_P(FileNames, TitleTest,
                         ::testing::Values(TitleCase{"UpperCase", "SAMPLE.EXE", "Sample"},
                                           TitleCase{"TwoDots", "my.tool.exe", "my"},
                                           TitleCase{"LowerCase", "abc.exe", "abc"},
                                           TitleCase{"HalfWidthKatakana", "ﾍｷｻ.exe", "ﾍｷｻ"},
                                           TitleCase{"Kanji", "変換ツール.exe", "変換ツール"}),
                         CaseName<TitleCase>);

TEST_F(LifecycleTest, TwoCopiesRunEachWithItsOwnWindow)
{
    ProgramUnderTest& first = Start(Installed());
    MainWindowDriver& second = StartDriven(Installed());
    ASSERT_NE(first.MainWindow(), Program(1).MainWindow());
    EXPECT_TRUE(IsShown(X(), first.MainWindow())) << "the first copy's window went when the second showed";

    SendDeleteWindow(X(), first.MainWindow());
    ExpectExitCodeZero(first.WaitForExit());
    Window remaining = Program(1).MainWindow();
    RequestActivate(X(), remaining);
    X().WaitUntil([&] { return HasFocus(X(), remaining); }, "the remaining main window to take the focus");
    second.Type("41");
    EXPECT_EQ(second.ConvertAndReadOutput(), "A");
}

struct ArgumentsCase {
    std::string name;
    std::vector<std::string> arguments;
    friend void PrintTo(const ArgumentsCase& c, std::ostream* out) { *out << c.name; }
};

using ArgumentsTest = LifecycleCaseTest<ArgumentsCase>;

TEST_P(ArgumentsTest, HaveNoEffect)
{
    MainWindowDriver& ui = StartDriven(Installed().With(GetParam().arguments));
    Rect client = ClientRect(X(), Program().MainWindow());
    EXPECT_EQ(DesignedPlaceFault(X(), Program()), "");
    EXPECT_EQ(client.width, kClientWidth);
    EXPECT_EQ(client.height, kClientHeight);
    ui.Type("41");
    EXPECT_EQ(ui.ConvertAndReadOutput(), "A");
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, ArgumentsTest,
    ::testing::Values(ArgumentsCase{"ToolkitOptions",
                                    {"-geometry", "10x10+0+0", "-display", ":99", "-iconic", "-bg", "red"}},
                      ArgumentsCase{"Others", {"--help", "-x", "41", "no-such-file.txt", "ﾍｷｻ", ""}}),
    CaseName<ArgumentsCase>);

struct MessageBoxKindCase {
    WindowManagerKind manager;
    bool underWine;  // whether the case runs for the Windows program
    // What the window manager must not offer for a box. openbox offers
    // minimise for every dialog whatever the window asks.
    std::vector<std::string> withheldActions;
};

class MessageBoxKindTest : public LifecycleTest, public ::testing::WithParamInterface<MessageBoxKindCase> {
protected:
    void SetUp() override
    {
        if (!GetParam().underWine && ProgramFromEnvironment().UnderWine()) {
            GTEST_SKIP() << kWindowsProgramUnderOpenboxOnly;
        }
        LifecycleTest::SetUp();
    }
    WindowManagerKind Manager() const override { return GetParam().manager; }
};

// Both boxes are dialogs of the main window, with neither minimise nor maximise.
TEST_P(MessageBoxKindTest, BoxesAreDialogsOfTheActiveWindow)
{
    std::optional<ProgramCommand> throws = Variant(kThrows);
    if (!throws) {
        GTEST_SKIP() << Missing(kThrows);
    }
    WithEachMessageBox(*throws, [&](Window box, const std::string& what) {
        EXPECT_EQ(DialogFault(X(), box, Program().MainWindow(), GetParam().withheldActions), "") << what;
    });
}

const std::vector<std::string> kMaximise{"_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT"};

INSTANTIATE_TEST_SUITE_P(
    Managers, MessageBoxKindTest,
    ::testing::Values(MessageBoxKindCase{WindowManagerKind::Openbox, true, kMaximise},
                      MessageBoxKindCase{WindowManagerKind::IceWM, false,
                                         {"_NET_WM_ACTION_MINIMIZE", kMaximise[0], kMaximise[1]}}),
    [](const ::testing::TestParamInfo<MessageBoxKindCase>& info) { return NameOf(info.param.manager); });

TEST_F(LifecycleTest, EveryWindowCarriesTheApplicationIcon)
{
    std::optional<ProgramCommand> throws = Variant(kThrows);
    if (!throws) {
        GTEST_SKIP() << Missing(kThrows);
    }
    std::vector<std::pair<std::string, IconPictureProperty>> boxIcons;
    WithEachMessageBox(*throws, [&](Window box, const std::string& what) {
        // The Windows program's error box is the system's message box, which on
        // Windows has no icon in its caption; Wine gives it Wine's own.
        if (!(Program().Command().UnderWine() && what == "the error box")) {
            boxIcons.emplace_back(what, NetWmIcon(X(), box));
        }
    });
    ExpectApplicationIcon(Program().MainWindow(), "the main window");
    const IconPictureProperty mainIcon = NetWmIcon(X(), Program().MainWindow());
    for (const auto& [what, icon] : boxIcons) {
        EXPECT_EQ(icon.width, mainIcon.width) << what;
        EXPECT_TRUE(icon.argb == mainIcon.argb) << what << " carries another picture than the main window";
    }
}

// How often the form of hex2ascii-shows-activation ran OnActivate and
// OnDeactivate, as its caption counts them after the designed one.
struct ActivationCount {
    int activations = -1;
    int deactivations = -1;
    bool Active() const { return activations == deactivations + 1; }
    bool operator==(const ActivationCount&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const ActivationCount& c)
    {
        return out << "+" << c.activations << " -" << c.deactivations;
    }
};

ActivationCount ActivationCaption(XClient& x, Window window)
{
    const std::string designed = "変換！ ";
    const std::string name = TextProperty(x, window, "_NET_WM_NAME").value_or("");
    ActivationCount count;
    if (name.starts_with(designed)) {
        std::sscanf(name.c_str() + designed.size(), "+%d -%d", &count.activations, &count.deactivations);
    }
    return count;
}

// Leaving the window for another application deactivates the form, and coming
// back activates it again: once each, whatever the start-up took.
TEST_F(LifecycleTest, LeavingAndReturningDeactivatesAndActivatesTheForm)
{
    std::optional<ProgramCommand> variant = Variant(kShowsActivation);
    if (!variant) {
        GTEST_SKIP() << Missing(kShowsActivation);
    }
    const Window main = Start(*variant).MainWindow();
    X().WaitUntil([&] { return ActivationCaption(X(), main).Active(); }, "the shown form to be active");
    const ActivationCount shown = ActivationCaption(X(), main);

    OtherApplication other(Screen().DisplayName());
    RequestActivate(X(), other.TopWindow());
    X().WaitUntil([&] { return !ActivationCaption(X(), main).Active(); }, "the form to be deactivated");
    EXPECT_EQ(ActivationCaption(X(), main), (ActivationCount{shown.activations, shown.deactivations + 1}));

    RequestActivate(X(), main);
    X().WaitUntil([&] { return ActivationCaption(X(), main).Active(); }, "the form to be active again");
    EXPECT_EQ(ActivationCaption(X(), main), (ActivationCount{shown.activations + 1, shown.deactivations + 1}));
}

// The button face colour of every form, which the main window has too, not the toolkit's grey.
TEST_F(LifecycleTest, MessageBoxesHaveTheFormColour)
{
    std::optional<ProgramCommand> throws = Variant(kThrows);
    if (!throws) {
        GTEST_SKIP() << Missing(kThrows);
    }
    WithEachMessageBox(*throws, [&](Window box, const std::string& what) {
        EXPECT_EQ(EdgeColours(X(), box, kButtonFace), std::vector<Rgb>{kButtonFace}) << what;
    });
}

}  // namespace
}  // namespace e2e
