// The Windows program's WinEvents as a screen reader on Windows hears them: the
// tests' listener (wine/MsaaEvents.cpp) beside the program under Wine, while the
// program is used with real keys and clicks. The checks are on the events that
// the program tells of its forms' windows; Wine's own, of the system's controls
// inside them, come too and are written out, not checked.
#include <gtest/gtest.h>

#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/harness/Clipboard.h"
#include "tests/e2e/harness/WinEventListener.h"

#include <functional>
#include <iostream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#ifndef HEX2ASCII_MSAA_EVENTS
#define HEX2ASCII_MSAA_EVENTS ""
#endif

namespace e2e {
namespace {

const std::string kCaption = "変換！";
const std::string kApplicationTitle = "hex2ascii";
const std::string kLabel = "16進数をASCII文字コードに変換します";
const std::string kButton = "↓　　変　換　　↓";
const std::string kFormClass = "hex2ascii.Form";

// oleacc.h's roles.
constexpr long kRoleAlert = 8;
constexpr long kRoleText = 42;
constexpr long kRolePushButton = 43;

// One line of the listener's: an event of a client object, and what it resolved
// to (role -1 where it resolved to nothing, as for a window gone meanwhile).
struct Heard {
    std::string event;
    std::string windowClass;   // empty once the window is gone
    long child = 0;
    long role = -1;
    std::string name;
    std::string value;
    std::optional<Rect> caret;
};

std::optional<Heard> Parse(const std::string& line)
{
    static const std::regex client(
        R"re((\S+) client (\S*) (-?\d+) (?:(-?\d+) "(.*)" value="(.*)"|- 0x[0-9a-f]+) caret=(?:(-?\d+),(-?\d+),(\d+),(\d+)|none))re");
    std::smatch m;
    if (!std::regex_match(line, m, client)) {
        return std::nullopt;
    }
    Heard heard{m[1], m[2], std::stol(m[3]), m[4].matched ? std::stol(m[4]) : -1, m[5], m[6], std::nullopt};
    if (m[7].matched) {
        heard.caret = Rect{std::stoi(m[7]), std::stoi(m[8]), std::stoi(m[9]), std::stoi(m[10])};
    }
    return heard;
}

// An event of a form's client object: the program's own, where it names a
// control in the form or is a dialog's (the system tells the focus of a form's
// window itself too, and of no dialog).
std::optional<Heard> Told(const std::string& line, const std::string& event)
{
    std::optional<Heard> heard = Parse(line);
    const bool dialog = event == "dialogstart" || event == "dialogend" || event == "alert";
    const bool ours = heard && (dialog || (heard->windowClass == kFormClass && heard->child < 0));
    return ours && heard->event == event ? heard : std::nullopt;
}

struct Object {
    long role;
    std::string name;
};

const Object kMaskEdit1{kRoleText, kLabel};
const Object kButton1{kRolePushButton, kButton};
const Object kEdit1{kRoleText, ""};

std::function<bool(const std::string&)> Naming(const std::string& event, const Object& object,
                                               std::optional<std::string> value = std::nullopt)
{
    return [=](const std::string& line) {
        std::optional<Heard> heard = Told(line, event);
        return heard && heard->role == object.role && heard->name == object.name && (!value || heard->value == *value);
    };
}

// The program's own events among lines.
std::vector<Heard> ToldAmong(const std::vector<std::string>& lines, const std::string& event)
{
    std::vector<Heard> told;
    for (const std::string& line : lines) {
        if (std::optional<Heard> heard = Told(line, event)) {
            told.push_back(*heard);
        }
    }
    return told;
}

std::string Field(const std::string& cells)
{
    std::string field = cells;
    while (field.size() < 38) {
        field += field.size() % 3 == 2 ? ":" : "_";
    }
    return field;
}

class MsaaEventsTest : public MainWindowFixture {
protected:
    void SetUp() override
    {
        MainWindowFixture::SetUp();
        if (!HasFatalFailure()) {
            ASSERT_NE(std::string(HEX2ASCII_MSAA_EVENTS), "") << "this build has no msaa-events.exe";
            listener_.emplace(Session().Command().For(HEX2ASCII_MSAA_EVENTS), kCaption, Screen().DisplayName());
        }
    }
    // What the listener heard, for whoever reads the test's output.
    void TearDown() override
    {
        if (listener_) {
            for (const std::string& line : listener_->Lines()) {
                std::cout << "heard: " << line << '\n';
            }
        }
        listener_.reset();
        MainWindowFixture::TearDown();
    }

    std::vector<std::string> WaitFor(const std::function<bool(const std::string&)>& wanted, const std::string& what)
    {
        return listener_->WaitFor(wanted, what);
    }

private:
    std::optional<WinEventListener> listener_;
};

// Each key and the paste changes the field's value once, and the system caret
// moves on with the field's own.
TEST_F(MsaaEventsTest, TypingAndPastingChangeTheFieldsValueOnceEachWithTheCaretFollowing)
{
    Clipboard& clipboard = Screen().ClipboardSelection();
    const struct {
        std::function<void()> act;
        std::string value;
    } steps[] = {
        {[&] { Ui().Type("4"); }, Field("4_")},
        {[&] { Ui().Type("a"); }, Field("4a")},
        {[&] {
             clipboard.Offer("4B");
             Ui().Tap(XK_v, {XK_Control_L});
             X().WaitUntil([&] { return clipboard.TextRequestsServed() > 0; }, "the program to ask for the pasted text");
         },
         Field("4a:4B")},
    };
    const Rect field = Ui().MaskEdit1OnScreen();
    int caretX = field.x;
    for (const auto& step : steps) {
        step.act();
        const std::vector<std::string> lines =
            WaitFor(Naming("valuechange", kMaskEdit1, step.value), "MaskEdit1's value " + step.value);
        const std::vector<Heard> told = ToldAmong(lines, "valuechange");
        ASSERT_EQ(told.size(), 1u) << "one change, one event: " << step.value;
        ASSERT_TRUE(told[0].caret) << "the field has the system caret";
        const Rect caret = *told[0].caret;
        EXPECT_GT(caret.x, caretX) << step.value;
        EXPECT_TRUE(caret.x < field.x + field.width && caret.y >= field.y &&
                    caret.y + caret.height <= field.y + field.height)
            << Describe(caret) << " in " << Describe(field);
        caretX = caret.x;
    }
}

TEST_F(MsaaEventsTest, TheFocusEventsFollowTabAndShiftTab)
{
    const struct {
        KeySym key;
        std::initializer_list<KeySym> held;
        Object focused;
    } steps[] = {
        {XK_Tab, {}, kButton1},
        {XK_Tab, {}, kEdit1},
        {XK_Tab, {}, kMaskEdit1},
        {XK_Tab, {XK_Shift_L}, kEdit1},
    };
    for (const auto& step : steps) {
        Ui().Tap(step.key, step.held);
        const std::vector<std::string> lines = WaitFor(Naming("focus", step.focused), "the focus on " + step.focused.name);
        EXPECT_EQ(ToldAmong(lines, "focus").size(), 1u) << step.focused.name;
    }
}

TEST_F(MsaaEventsTest, TheResultAppearsInEdit1sValueWithItsEvent)
{
    Ui().Type("4a4B");
    WaitFor(Naming("valuechange", kMaskEdit1, Field("4a:4B")), "the typing");
    Ui().ClickButton1();
    WaitFor(Naming("valuechange", kEdit1, "JK"), "the result in Edit1");
}

// The message box shows as an alert named by its caption and takes the focus;
// the result that was there is cleared; the box ends as a dialog when it closes.
TEST_F(MsaaEventsTest, AOneCharacterCellClearsTheResultAndStartsAndEndsTheMessageBox)
{
    Ui().Type("4a");
    Ui().ClickButton1();
    WaitFor(Naming("valuechange", kEdit1, "J"), "the result in Edit1");
    Ui().Tap(XK_Tab);
    Ui().Tap(XK_Tab);   // into the field, all of it selected
    Ui().Type("4");
    Ui().ClickButton1();
    const Object box{kRoleAlert, kApplicationTitle};
    WaitFor(Naming("valuechange", kEdit1, ""), "the result cleared");
    WaitFor(Naming("dialogstart", box), "the message box's start");
    WaitFor(Naming("alert", box), "the message box's alert");
    WaitFor(Naming("focus", {kRolePushButton, "OK"}), "the focus on OK");
    Window dialog = Ui().WaitForMessageDialog();
    Ui().Tap(XK_Return);
    Ui().WaitUntilDialogClosed(dialog);
    // Told as the box hides; the listener hears it once the box has gone.
    WaitFor([](const std::string& line) { return Told(line, "dialogend").has_value(); }, "the message box's end");
    WaitFor(Naming("focus", kButton1), "the focus back on Button1");
}

}  // namespace
}  // namespace e2e
