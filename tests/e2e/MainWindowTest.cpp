// End-to-end tests of the main window: the installed program on its own Xvfb
// and openbox, typed at, clicked and read back as a user would.

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/CaseName.h"
#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/harness/OtherApplication.h"
#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/WindowProperties.h"
#include "tests/e2e/harness/WindowTree.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace e2e {
namespace {

// The installed executable's name, and so its application title.
const std::string kApplicationTitle = "hex2ascii";
const std::string kCaption = "変換！";
const std::string kMissingCharacterMessage = "どこか一文字不足";
// Half the slack between a frame's centre and its client area's, and then some.
constexpr int kCentringTolerance = 24;

class MainWindowTest : public MainWindowFixture {
};

template <typename Case>
class MainWindowCaseTest : public MainWindowTest, public ::testing::WithParamInterface<Case> {
};

TEST_F(MainWindowTest, FirstKeystrokeReplacesTheWholeSelectedText)
{
    Ui().Type("4");
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells({"4 "}));
}

// Leaving the window for another application and coming back is no focus change
// within the window: the caret stays where typing left it.
TEST_F(MainWindowTest, ReturningToTheWindowKeepsTheTypedCells)
{
    Ui().Type("4a4");
    OtherApplication other(Screen().DisplayName());
    RequestActivate(X(), other.TopWindow());
    X().WaitUntil([&] { return HasFocus(X(), other.TopWindow()); }, "the other application to have the focus");
    RequestActivate(X(), Main());
    X().WaitUntil([&] { return HasFocus(X(), Main()); }, "the main window to have the focus again");
    Ui().Type("B");
    EXPECT_EQ(Ui().ConvertAndReadOutput(), "JK");
}

struct ConversionCase {
    std::string name;
    std::string typed;
    std::vector<std::string> cells;
    std::string output;
    friend void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.name; }
};

using ConversionTest = MainWindowCaseTest<ConversionCase>;

TEST_P(ConversionTest, ClickConvertsTheTypedCellsAndKeepsThem)
{
    const ConversionCase& c = GetParam();
    Ui().Type(c.typed);
    EXPECT_EQ(Ui().ConvertAndReadOutput(), c.output);
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells(c.cells));
}

INSTANTIATE_TEST_SUITE_P(
    Cells, ConversionTest,
    ::testing::Values(ConversionCase{"LowerAndUpperCaseLetters", "4a4B", {"4a", "4B"}, "JK"},
                      ConversionCase{"FirstAndLastRowOfTheTable", "7e20", {"7e", "20"}, "~ "},
                      ConversionCase{"CodeOutsideTheTable", "7f41", {"7f", "41"}, "■A"},
                      ConversionCase{"LettersThatAreNoCode", "zz", {"zz"}, "■"},
                      ConversionCase{"HalfWidthKatakana", "ｱｲ", {"ｱｲ"}, "■"},
                      ConversionCase{"AllThirteenCells",
                                     "48656c6c6f2c20576f726c6421",
                                     {"48", "65", "6c", "6c", "6f", "2c", "20", "57", "6f", "72", "6c", "64", "21"},
                                     "Hello, World!"}),
    CaseName<ConversionCase>);

TEST_F(MainWindowTest, EmptyCellsGiveAnEmptyOutputAndNoMessage)
{
    EXPECT_EQ(Ui().ConvertAndReadOutput(), "");
    EXPECT_FALSE(Ui().OtherWindowShown());
}

struct OneCharacterCellCase {
    std::string name;
    std::function<void(MainWindowDriver&)> makeCell;
    std::vector<std::string> cells;
    KeySym closeKey;
    friend void PrintTo(const OneCharacterCellCase& c, std::ostream* out) { *out << c.name; }
};

using OneCharacterCellTest = MainWindowCaseTest<OneCharacterCellCase>;

TEST_P(OneCharacterCellTest, ClickShowsTheMessageAndLeavesTheOutputEmpty)
{
    const OneCharacterCellCase& c = GetParam();
    Ui().Type("4a");
    ASSERT_EQ(Ui().ConvertAndReadOutput(), "J");
    Ui().ClickMaskEdit1();
    Ui().Tap(XK_Home);
    c.makeCell(Ui());
    ASSERT_EQ(Ui().ReadFieldCells(), FieldCells(c.cells));

    Ui().ClickButton1();
    Window dialog = Ui().WaitForMessageDialog();
    EXPECT_EQ(TextProperty(X(), dialog, "_NET_WM_NAME"), kApplicationTitle);
    EXPECT_EQ(TransientFor(X(), dialog), Main());
    EXPECT_EQ(Ui().Copy(), kMissingCharacterMessage);
    Ui().Tap(c.closeKey);
    Ui().WaitUntilDialogClosed(dialog);

    Ui().Tap(XK_Tab);  // from Button1, which the click focused
    EXPECT_EQ(Ui().ReadOutput(), "");
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells(c.cells));
}

// Each starts at the first position of a field that holds 4a in cell 1.
INSTANTIATE_TEST_SUITE_P(
    Cells, OneCharacterCellTest,
    ::testing::Values(
        OneCharacterCellCase{"SeparatorAfterTheFirstDigit", [](MainWindowDriver& ui) { ui.Type("4a4:"); },
                             {"4a", "4 "}, XK_Return},
        OneCharacterCellCase{"ArrowKeyToTheSecondPosition",
                             [](MainWindowDriver& ui) {
                                 ui.Type("4a");
                                 ui.Tap(XK_Right);
                                 ui.Type("4");
                             },
                             {"4a", " 4"}, XK_Escape},
        OneCharacterCellCase{"FirstDigitOfTheLastCell",
                             [](MainWindowDriver& ui) { ui.Type("4a4a4a4a4a4a4a4a4a4a4a4a4"); },
                             {"4a", "4a", "4a", "4a", "4a", "4a", "4a", "4a", "4a", "4a", "4a", "4a", "4 "}, XK_Return}),
    CaseName<OneCharacterCellCase>);

// The window as the user sees it, frame and all, not just its client area.
void ExpectMessageDialogCentred(MainWindowDriver& ui, XClient& x, const ProgramUnderTest& program)
{
    ui.Type("4:");
    ui.ClickButton1();
    Window box = ui.WaitForMessageDialog();
    Rect dialog = ClientRect(x, box);
    Rect frame = DialogFrame(x, program, box);
    Rect screen = ClientRect(x, x.Root());
    EXPECT_NEAR(dialog.x + dialog.width / 2, screen.width / 2, kCentringTolerance) << Describe(dialog);
    EXPECT_NEAR(dialog.y + dialog.height / 2, screen.height / 2, kCentringTolerance) << Describe(dialog);
    EXPECT_NEAR(frame.x + frame.width / 2, screen.width / 2, 1) << Describe(frame);
    EXPECT_NEAR(frame.y + frame.height / 2, screen.height / 2, 1) << Describe(frame);
}

TEST_F(MainWindowTest, MessageDialogIsCentredOnTheScreen)
{
    ExpectMessageDialogCentred(Ui(), X(), Program());
}

// The same on a screen of more pixels per inch, where the box and its text are
// larger (the frame is the window manager's, whatever the resolution). X11 only:
// the driver knows Windows' own dialog frame, which Wine draws, only at 96.
class HighResolutionTest : public MainWindowFixture, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        pixelsPerInch_ = GetParam();
        MainWindowFixture::SetUp();
    }
};

TEST_P(HighResolutionTest, MessageDialogIsCentredOnTheScreen)
{
    ExpectMessageDialogCentred(Ui(), Screen().X(), Program());
}

INSTANTIATE_TEST_SUITE_P(PixelsPerInch, HighResolutionTest, ::testing::Values(144, 192),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });

// While the message shows, clicks and keys aimed at the main window change
// nothing there, and the click does not convert a second time.
TEST_F(MainWindowTest, MessageDialogKeepsTheMainWindowFromInput)
{
    Ui().Type("4:");
    Ui().ClickButton1();
    Window dialog = Ui().WaitForMessageDialog();
    Ui().ClickMaskEdit1();
    Ui().Type("7e");
    Ui().ClickButton1();
    EXPECT_EQ(Program().ShownOtherWindows(), std::vector<Window>{dialog});

    RequestActivate(X(), dialog);
    X().WaitUntil([&] { return HasFocus(X(), dialog); }, "the message dialog to have the focus again");
    Ui().Tap(XK_Escape);
    Ui().WaitUntilDialogClosed(dialog);
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells({"4 "}));
}

// The harness's wait for the program must not need the keyboard focus either:
// under Wine it rests elsewhere for a moment whenever a box of the program closes.
TEST_F(MainWindowTest, MessageDialogStaysWhileAnotherApplicationHasTheFocus)
{
    Ui().Type("4:");
    Ui().ClickButton1();
    Window dialog = Ui().WaitForMessageDialog();
    OtherApplication other(Screen().DisplayName());
    RequestActivate(X(), other.TopWindow());
    X().WaitUntil([&] { return HasFocus(X(), other.TopWindow()); }, "the other application to have the focus");
    ASSERT_TRUE(Ui().OtherWindowShown());
    EXPECT_EQ(Program().ShownOtherWindows(), std::vector<Window>{dialog});
}

TEST_F(MainWindowTest, SecondClickGivesTheSameOutput)
{
    Ui().Type("4a4B");
    Ui().ClickButton1();
    EXPECT_EQ(Ui().ConvertAndReadOutput(), "JK");
}

struct RefusedCase {
    std::string name;
    std::string character;
    friend void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }
};

using RefusedCharacterTest = MainWindowCaseTest<RefusedCase>;

TEST_P(RefusedCharacterTest, BeepsOnceAndChangesNothing)
{
    Ui().Type("4");
    int beepsBefore = Ui().Beeps();
    Ui().Type(GetParam().character);
    Ui().WaitForBeeps(beepsBefore + 1);
    Ui().Type("a");  // lands in the position that the refused character did not take
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells({"4a"}));
    EXPECT_EQ(Ui().Beeps(), beepsBefore + 1);
}

INSTANTIATE_TEST_SUITE_P(Characters, RefusedCharacterTest,
                         ::testing::Values(RefusedCase{"Space", " "}, RefusedCase{"Minus", "-"},
                                           RefusedCase{"Underscore", "_"}),
                         CaseName<RefusedCase>);

TEST_F(MainWindowTest, EnterInTheFieldDoesNotConvert)
{
    Ui().Type("4a");
    Ui().Tap(XK_Return);
    Ui().Tap(XK_Tab);
    Ui().Tap(XK_Tab);
    EXPECT_EQ(Ui().ReadOutput(), "");
    EXPECT_FALSE(Ui().OtherWindowShown());
}

struct ButtonKeyCase {
    std::string name;
    KeySym key;
    friend void PrintTo(const ButtonKeyCase& c, std::ostream* out) { *out << c.name; }
};

using ButtonKeyTest = MainWindowCaseTest<ButtonKeyCase>;

TEST_P(ButtonKeyTest, KeyOnTheFocusedButtonConverts)
{
    Ui().Type("4a");
    Ui().Tap(XK_Tab);
    Ui().Tap(GetParam().key);
    Ui().Tap(XK_Tab);
    EXPECT_EQ(Ui().ReadOutput(), "J");
}

INSTANTIATE_TEST_SUITE_P(Keys, ButtonKeyTest,
                         ::testing::Values(ButtonKeyCase{"Enter", XK_Return}, ButtonKeyCase{"Space", XK_space}),
                         CaseName<ButtonKeyCase>);

// Each control is told apart by what only it does: the button converts on
// Space, the output copies the result, the field takes the typed codes. The
// hidden memos, had they taken the focus, would have swallowed a Tab.
TEST_F(MainWindowTest, TabCyclesThroughExactlyTheThreeVisibleControls)
{
    Ui().Type("4a");
    Ui().Tap(XK_Tab);
    Ui().Tap(XK_space);
    Ui().Tap(XK_Tab);
    EXPECT_EQ(Ui().ReadOutput(), "J");
    Ui().Tap(XK_Tab);
    Ui().Type("7e");  // all of the field is selected again, so this replaces 4a
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells({"7e"}));
}

TEST_F(MainWindowTest, OutputCannotBeEdited)
{
    Ui().Type("4a");
    ASSERT_EQ(Ui().ConvertAndReadOutput(), "J");
    Ui().Type("zz");
    Ui().Tap(XK_BackSpace);
    Ui().Tap(XK_Delete);
    Ui().Tap(XK_x, {XK_Control_L});
    Screen().ClipboardSelection().Offer("41");
    Ui().Tap(XK_v, {XK_Control_L});
    Ui().ClickMaskEdit1();
    Ui().Tap(XK_Tab);
    Ui().Tap(XK_Tab);  // back into the output, all of it selected
    EXPECT_EQ(Ui().ReadOutput(), "J");
}

TEST_F(MainWindowTest, PasteFillsTheCells)
{
    Clipboard& clipboard = Screen().ClipboardSelection();
    clipboard.Offer("48 49 21");
    Ui().Tap(XK_v, {XK_Control_L});
    X().WaitUntil([&] { return clipboard.TextRequestsServed() > 0; }, "the program to ask for the pasted text");
    EXPECT_EQ(Ui().ConvertAndReadOutput(), "HI!");
}

// Codes copied from programs and dumps paste as their digits alone, each over the
// cells the one before filled, and their prefixes and separators never beep.
TEST_F(MainWindowTest, PastedCodesInTheUsualNotationsGoInAsTheirDigits)
{
    const struct {
        std::string pasted;
        std::string output;
    } notations[] = {
        {"0x48, 0x49, 0x21", "HI!"}, {"\\x4a\\x4B\\x3f", "JK?"}, {"%41%42%43", "ABC"},
        {"&#x61;&#x62;&#x63;", "abc"}, {"30-31-32", "012"},       {"7e 7d 7c", "~}|"},
    };
    Clipboard& clipboard = Screen().ClipboardSelection();
    for (const auto& notation : notations) {
        SCOPED_TRACE(notation.pasted);
        Ui().ClickMaskEdit1();
        Ui().Tap(XK_Home);
        const int served = clipboard.TextRequestsServed();
        clipboard.Offer(notation.pasted);
        Ui().Tap(XK_v, {XK_Control_L});
        X().WaitUntil([&] { return clipboard.TextRequestsServed() > served; }, "the program to ask for the text");
        EXPECT_EQ(Ui().ConvertAndReadOutput(), notation.output);
    }
    EXPECT_EQ(Ui().Beeps(), 0);
}

// Texts the clipboard's owner sends in pieces: ten megabytes fill the field, which
// beeps once for the rest; a text too long to take in at all is refused with the
// beep and changes nothing. Either way the program goes on answering.
struct HugePasteCase {
    std::string name;
    std::size_t bytes;
    std::vector<std::string> cells;
    friend void PrintTo(const HugePasteCase& c, std::ostream* out) { *out << c.name; }
};

using HugePasteTest = MainWindowCaseTest<HugePasteCase>;

TEST_P(HugePasteTest, FillsWhatTheFieldHoldsOrIsRefused)
{
    const HugePasteCase& c = GetParam();
    std::string huge;
    while (huge.size() < c.bytes) {
        huge += "41";
    }
    Ui().Type("7e");
    Screen().ClipboardSelection().Offer(huge);
    Ui().Tap(XK_v, {XK_Control_L});
    Ui().WaitForBeeps(1);
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells(c.cells));
    EXPECT_EQ(Ui().Beeps(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Sizes, HugePasteTest,
    ::testing::Values(HugePasteCase{"TenMegabytes", 10 * 1024 * 1024,
                                    {"7e", "41", "41", "41", "41", "41", "41", "41", "41", "41", "41", "41", "41"}},
                      HugePasteCase{"TwentyMegabytes", 20 * 1024 * 1024, {"7e"}}),
    CaseName<HugePasteCase>);

// The decorations that the program asks the window manager for in _MOTIF_WM_HINTS
// (flags, functions, decorations, ...): all of them where it names none.
constexpr long kMotifHintsDecorations = 2;
constexpr long kMotifDecorAll = 1;
constexpr long kMotifDecorEverything = 0x7E;
constexpr long kMotifSizeableFrameWithBothBoxes = 0x7E;  // border, resize handles, title, menu, minimise, maximise

long MotifDecorations(XClient& x, Window window)
{
    std::vector<long> hints = LongsProperty(x, window, "_MOTIF_WM_HINTS");
    if (hints.size() < 3 || (hints[0] & kMotifHintsDecorations) == 0) {
        return kMotifDecorEverything;
    }
    return (hints[2] & kMotifDecorAll) != 0 ? kMotifDecorEverything & ~hints[2] : hints[2];
}

bool AllowsAction(XClient& x, Window window, const std::string& action)
{
    std::vector<long> actions = LongsProperty(x, window, "_NET_WM_ALLOWED_ACTIONS");
    return std::find(actions.begin(), actions.end(), static_cast<long>(x.Intern(action))) != actions.end();
}

// A sizeable frame with the system menu and the minimise and maximise boxes;
// that its size holds all the same is the size requests' business (below).
TEST_F(MainWindowTest, FrameIsSizeableWithTheSystemMenuAndBothBoxes)
{
    EXPECT_EQ(MotifDecorations(X(), Main()) & kMotifSizeableFrameWithBothBoxes, kMotifSizeableFrameWithBothBoxes);
    if (Program().Command().UnderWine()) {
        // Windows' frame is sizeable and maximises: the window manager offers both,
        // and the program gives its size back (it cannot tell the window manager
        // so beforehand through Wine, which marks only a fixed frame fixed).
        for (const char* action : {"_NET_WM_ACTION_RESIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                                   "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE"}) {
            EXPECT_TRUE(AllowsAction(X(), Main(), action)) << action;
        }
    }
}

struct SizeRequestCase {
    std::string name;
    std::function<void(Desktop&, Window)> request;
    WindowManagerKind manager = WindowManagerKind::Openbox;
    std::string skippedUnderWine;  // why the case is not run for the Windows program; empty: it is
    friend void PrintTo(const SizeRequestCase& c, std::ostream* out) { *out << c.name; }
};

class SizeRequestTest : public MainWindowCaseTest<SizeRequestCase> {
protected:
    void SetUp() override
    {
        if (!GetParam().skippedUnderWine.empty() && ProgramFromEnvironment().UnderWine()) {
            GTEST_SKIP() << GetParam().skippedUnderWine;
        }
        MainWindowCaseTest::SetUp();
    }
    WindowManagerKind Manager() const override { return GetParam().manager; }
};

TEST_P(SizeRequestTest, ClientAreaKeepsItsSize)
{
    ASSERT_EQ(ClientRect(X(), Main()).width, kClientWidth);
    ASSERT_EQ(ClientRect(X(), Main()).height, kClientHeight);
    GetParam().request(Screen(), Main());
    SyncWithWindowManager(X());
    Ui().SyncWithProgram();  // the program has handled whatever the window manager did
    SyncWithWindowManager(X());
    Rect client = ClientRect(X(), Main());
    EXPECT_EQ(client.width, kClientWidth) << Describe(client);
    EXPECT_EQ(client.height, kClientHeight) << Describe(client);
    for (const char* state :
         {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ", "_NET_WM_STATE_FULLSCREEN"}) {
        EXPECT_FALSE(HasState(X(), Main(), state)) << state;
    }
}

// Each request under each window manager: openbox keeps a fixed size itself,
// fluxbox maximises and icewm fills the screen all the same.
std::vector<SizeRequestCase> SizeRequestCases()
{
    const WindowManagerKind openbox = WindowManagerKind::Openbox;
    const std::vector<SizeRequestCase> requests{
        {"Maximise", [](Desktop& d, Window w) { RequestMaximise(d.X(), w); }, openbox, {}},
        {"FullScreen", [](Desktop& d, Window w) { RequestFullScreen(d.X(), w); }, openbox,
         "the Windows program keeps the full-screen state that the window manager gives it"},
        {"AltF11", [](Desktop& d, Window) { d.Keys().Tap(XK_F11, {XK_Alt_L}); }, openbox, {}},
        {"CoreResize", [](Desktop& d, Window w) { RequestResize(d.X(), w, 600, 400); }, openbox, {}},
        {"MoveResizeMessage", [](Desktop& d, Window w) { RequestMoveResize(d.X(), w, {100, 100, 600, 400}); },
         openbox, {}},
        {"DragTheFrameCorner",
         [](Desktop& d, Window w) {
             Rect frame = OuterRect(d.X(), w);
             int cornerX = frame.x + frame.width - 1;
             int cornerY = frame.y + frame.height - 1;
             d.Mouse().DragOnScreen(cornerX, cornerY, cornerX + 200, cornerY + 150);
         },
         openbox, {}},
        {"AltRightDrag",
         [](Desktop& d, Window w) {
             Rect client = ClientRect(d.X(), w);
             int fromX = client.x + client.width - 10;
             int fromY = client.y + client.height - 10;
             d.Keys().Hold(XK_Alt_L, [&] { d.Mouse().DragOnScreen(fromX, fromY, fromX + 200, fromY + 150, Button3); });
         },
         openbox, {}},
    };
    std::vector<SizeRequestCase> cases;
    for (WindowManagerKind manager :
         {WindowManagerKind::Openbox, WindowManagerKind::Fluxbox, WindowManagerKind::IceWM}) {
        for (SizeRequestCase c : requests) {
            c.manager = manager;
            if (manager != WindowManagerKind::Openbox) {
                c.name += "_" + NameOf(manager);
                c.skippedUnderWine = kWindowsProgramUnderOpenboxOnly;
            }
            cases.push_back(std::move(c));
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Requests, SizeRequestTest, ::testing::ValuesIn(SizeRequestCases()),
                         CaseName<SizeRequestCase>);

// With no window manager to give it the keyboard, the window takes it as it appears.
class NoWindowManagerTest : public MainWindowTest {
protected:
    void SetUp() override
    {
        if (ProgramFromEnvironment().UnderWine()) {
            GTEST_SKIP() << kWindowsProgramUnderOpenboxOnly;
        }
        MainWindowTest::SetUp();
    }
    WindowManagerKind Manager() const override { return WindowManagerKind::Bare; }
};

TEST_F(NoWindowManagerTest, FirstKeystrokeReplacesTheWholeSelectedText)
{
    Ui().Type("4");
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells({"4 "}));
}

// The message dialog takes it too, and gives it back to the main window as it
// closes: Enter then reaches Button1, which the click left with the focus.
TEST_F(NoWindowManagerTest, MessageDialogTakesTheKeyboardAndGivesItBack)
{
    Ui().Type("4");
    Ui().ClickButton1();
    Window first = Ui().WaitForMessageDialog();
    Ui().Tap(XK_Return);
    Ui().WaitUntilDialogClosed(first);
    Ui().Tap(XK_Return);
    Window second = Ui().WaitForMessageDialog();
    Ui().Tap(XK_Escape);
    Ui().WaitUntilDialogClosed(second);
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells({"4 "}));
}

TEST_F(MainWindowTest, ShowsAtItsDesignedPlace)
{
    Rect frame = OuterRect(X(), Main());
    Rect client = ClientRect(X(), Main());
    std::vector<long> extents = FrameExtents(X(), Main());
    ASSERT_EQ(extents.size(), 4u) << "openbox sets _NET_FRAME_EXTENTS on a managed window";
    EXPECT_EQ(client.x, frame.x + extents[0]) << Describe(client) << " in " << Describe(frame);
    EXPECT_EQ(client.y, frame.y + extents[2]) << Describe(client) << " in " << Describe(frame);
    EXPECT_EQ(DesignedPlaceFault(X(), Program()), "");
    EXPECT_EQ(client.width, kClientWidth);
    EXPECT_EQ(client.height, kClientHeight);
}

TEST_F(MainWindowTest, TitleBarShowsTheCaptionAndTheTaskbarTheApplicationTitle)
{
    EXPECT_EQ(TextProperty(X(), Main(), "_NET_WM_NAME"), kCaption);
    EXPECT_EQ(TaskbarTitle(X(), Program()), kApplicationTitle);
    std::optional<WmClass> wmClass = WmClassOf(X(), Main());
    ASSERT_TRUE(wmClass.has_value());
    if (Program().Command().UnderWine()) {
        // Wine names the class after the executable's file; the program has no say in it.
        EXPECT_EQ(wmClass->name, kApplicationTitle + ".exe");
        // One entry for the program: the application window's, not the main window's.
        EXPECT_TRUE(HasState(X(), Main(), "_NET_WM_STATE_SKIP_TASKBAR"));
        EXPECT_FALSE(HasState(X(), TaskbarEntry(X(), Program()), "_NET_WM_STATE_SKIP_TASKBAR"));
    } else {
        EXPECT_EQ(wmClass->name, kApplicationTitle);
    }
}

// Window managers, taskbars and tools that know only the ICCCM's names read the
// same texts: the caption and the title, for the main window and the message dialog.
TEST_F(MainWindowTest, NamesDecodeAsTheCaptionAndTheApplicationTitle)
{
    EXPECT_EQ(WmName(X(), Main()), kCaption);
    EXPECT_EQ(IcccmTaskbarTitle(X(), Program()), kApplicationTitle);
    Ui().Type("4");
    Ui().ClickButton1();
    Window dialog = Ui().WaitForMessageDialog();
    EXPECT_EQ(WmName(X(), dialog), kApplicationTitle);
    EXPECT_EQ(WmIconName(X(), dialog), kApplicationTitle);
}

struct CloseCase {
    std::string name;
    std::function<void(Desktop&, Window)> close;
    friend void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }
};

using CloseTest = MainWindowCaseTest<CloseCase>;

TEST_P(CloseTest, ClosingTheWindowEndsTheProgramWithExitCodeZero)
{
    GetParam().close(Screen(), Main());
    std::optional<ExitStatus> status = Program().WaitForExit();
    ASSERT_TRUE(status.has_value()) << "the program still runs after its window was closed";
    EXPECT_TRUE(status->exited) << status->Describe();
    EXPECT_EQ(status->code, 0) << status->Describe();
}

INSTANTIATE_TEST_SUITE_P(
    Ways, CloseTest,
    ::testing::Values(
        CloseCase{"DeleteWindowMessage", [](Desktop& d, Window w) { SendDeleteWindow(d.X(), w); }},
        CloseCase{"WindowManagerClose", [](Desktop& d, Window w) { RequestClose(d.X(), w); }},
        CloseCase{"AltF4", [](Desktop& d, Window) { d.Keys().Tap(XK_F4, {XK_Alt_L}); }}),
    CaseName<CloseCase>);

}  // namespace
}  // namespace e2e
