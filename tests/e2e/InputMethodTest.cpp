// Typing through an input method as a Japanese user does: ibus with Anthy,
// through XIM, on the desktop's own session bus. What is being composed shows at
// the position the next keystroke writes; committed half-width katakana go into
// the cells, full-width characters are refused with a beep each and change
// nothing, and keys typed with the input method off go in as they are.
#include <gtest/gtest.h>

#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/harness/InputMethodSession.h"
#include "tests/e2e/harness/ProgramUnderTest.h"
#include "tests/e2e/harness/ScreenImage.h"
#include "tests/e2e/harness/StandardErrorFile.h"
#include "tests/e2e/harness/WindowTree.h"

#include <memory>
#include <optional>
#include <string>

namespace e2e {
namespace {

// MaskEdit1 in the window's client area, and where its first position begins
// (inside the sunken edge and the text's margin).
constexpr Rect kMaskEdit1{4, 28, 289, 25};
constexpr int kFirstPositionX = kMaskEdit1.x + 4;

class InputMethodTest : public ::testing::Test {
protected:
    void SetUp() override { Start(InputMethodSession::Panel::Off); }

    void Start(InputMethodSession::Panel panel)
    {
        desktop_ = std::make_unique<Desktop>();
        inputMethod_ = std::make_unique<InputMethodSession>(*desktop_, panel);
        ProgramCommand command = ProgramFromEnvironment();
        for (const auto& [name, value] : InputMethodSession::ProgramEnvironment()) {
            command.environment[name] = value;
        }
        session_ = std::make_unique<ProgramSession>(*desktop_, command);
        program_ = std::make_unique<ProgramUnderTest>(*session_, command);
        ui_.emplace(*desktop_, *program_);
    }

    void TearDown() override
    {
        ui_.reset();
        program_.reset();
        session_.reset();
        inputMethod_.reset();
        desktop_.reset();
    }

    // Anthy's own keys: Ctrl+J turns kana input on (hiragana) and off again
    // (Latin); Ctrl+comma steps on to katakana, then to half-width katakana.
    void TurnKanaOnOrOff() { ui_->Tap(XK_j, {XK_Control_L}); }
    void NextKanaMode() { ui_->Tap(XK_comma, {XK_Control_L}); }
    // Romaji, composed and then committed with Enter.
    void Compose(std::string_view romaji)
    {
        ui_->Type(romaji);
        ui_->Tap(XK_Return);
    }
    // The same for a commit that the field takes. The commit reaches the program
    // on its own way from the input method, which keys typed just after it and
    // passed on untouched may overtake: so, as a person does, the next key waits
    // until the field shows the committed text.
    void ComposeIntoTheField(std::string_view romaji)
    {
        const Rect field = ui_->MaskEdit1OnScreen();
        const RgbImage before = CaptureScreen(desktop_->X(), field);
        Compose(romaji);
        desktop_->X().WaitUntil([&] { return !(CaptureScreen(desktop_->X(), field) == before); },
                                "the field to show what was committed");
    }

    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<InputMethodSession> inputMethod_;
    std::unique_ptr<ProgramSession> session_;
    std::unique_ptr<ProgramUnderTest> program_;
    std::optional<MainWindowDriver> ui_;
};

TEST_F(InputMethodTest, CommittedHalfWidthKatakanaGoIntoTheCells)
{
    TurnKanaOnOrOff();
    NextKanaMode();
    NextKanaMode();
    ComposeIntoTheField("ka");
    ComposeIntoTheField("na");
    TurnKanaOnOrOff();
    ui_->Type("41");   // with the input method off, as without one

    EXPECT_EQ(ui_->ReadFocusedFieldCells(), FieldCells({"ｶﾅ", "41"}));
    EXPECT_EQ(ui_->Beeps(), 0);
}

TEST_F(InputMethodTest, CommittedFullWidthCharactersAreRefusedWithABeepEach)
{
    TurnKanaOnOrOff();
    Compose("kana");   // commits かな at once
    ui_->WaitForBeeps(2);
    TurnKanaOnOrOff();
    ui_->Type("41");   // into the first cell: the whole text was still selected

    EXPECT_EQ(ui_->ReadFocusedFieldCells(), FieldCells({"41"}));
    EXPECT_EQ(ui_->Beeps(), 2);
}

// With the panel, which shows what is being composed.
class InputMethodPanelTest : public InputMethodTest {
protected:
    void SetUp() override { Start(InputMethodSession::Panel::Running); }
};

TEST_F(InputMethodPanelTest, TheCompositionShowsWhereTheNextKeystrokeWrites)
{
    ui_->Type("4142");   // the next keystroke writes the third cell
    TurnKanaOnOrOff();
    ui_->Type("ka");     // composing か, not yet committed

    XClient& x = desktop_->X();
    const Rect client = ClientRect(x, program_->MainWindow());
    const int fieldLeft = client.x + kMaskEdit1.x;
    const int fieldTop = client.y + kMaskEdit1.y;
    std::optional<Rect> shown;
    // The panel shows its popup first and then moves it to the place that the
    // program gives; it must come to rest over the field, right of the two
    // cells typed (more than a digit's width for each of their characters).
    const auto overTheThirdCell = [&] {
        shown = CompositionWindow(x);
        return shown && shown->x > client.x + kFirstPositionX + 5 * 4 && shown->x < fieldLeft + kMaskEdit1.width &&
               shown->y >= fieldTop && shown->y <= fieldTop + kMaskEdit1.height;
    };
    try {
        x.WaitUntil(overTheThirdCell, "the composition over the field's third cell");
    } catch (const TimeoutError& timeout) {
        FAIL() << timeout.what() << "; the field's client area at " << Describe(client) << ", the composition "
               << (shown ? "at " + Describe(*shown) : std::string("not shown"));
    }
    EXPECT_EQ(ui_->Beeps(), 0);
}

// A session that names an input method that does not run: the program types
// through Xlib's own composing, as with none named, and says nothing, where
// FLTK alone would warn on standard error and open no input method at all.
TEST(InputMethodNotRunningTest, KeysTypeAsWithoutOneAndNothingIsWrittenToStandardError)
{
    Desktop desktop;
    const StandardErrorFile errors;
    ProgramCommand command = ProgramFromEnvironment();
    for (const auto& [name, value] : InputMethodSession::ProgramEnvironment()) {
        command.environment[name] = value;
    }
    command.standardError = errors.Fd();
    {
        ProgramSession session(desktop, command);
        ProgramUnderTest program(session, command);
        MainWindowDriver ui(desktop, program);
        ui.Type("ｱｲ41");
        EXPECT_EQ(ui.ReadFieldCells(), FieldCells({"ｱｲ", "41"}));
        EXPECT_EQ(ui.Beeps(), 0);
    }   // the program stopped by its PID
    EXPECT_EQ(errors.Text(), "") << "the program wrote to standard error";
}

}  // namespace
}  // namespace e2e
