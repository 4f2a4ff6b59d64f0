// The Windows program as a screen reader on Windows reads it, through MSAA: the
// tree under the main window's client object, as the tests' own client
// (wine/MsaaClient.cpp) walks it under Wine, before and after the user's input;
// and what a reader's user does through it: press the button, set a field's
// value, move the focus.
#include <gtest/gtest.h>

#include "tests/e2e/MainWindowFixture.h"
#include "tests/e2e/harness/WineRun.h"

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#ifndef HEX2ASCII_MSAA_CLIENT
#define HEX2ASCII_MSAA_CLIENT ""
#endif

namespace e2e {
namespace {

const std::string kCaption = "変換！";
const std::string kLabel = "16進数をASCII文字コードに変換します";
const std::string kButton = "↓　　変　換　　↓";
const std::string kEmptyField = "__:__:__:__:__:__:__:__:__:__:__:__:__";

// oleacc.h's roles and states.
constexpr long kRoleAlert = 8;
constexpr long kRoleApplication = 14;
constexpr long kRoleClient = 10;
constexpr long kRolePane = 16;
constexpr long kRoleStaticText = 41;
constexpr long kRoleText = 42;
constexpr long kRolePushButton = 43;
constexpr unsigned long kUnavailable = 0x1;
constexpr unsigned long kFocused = 0x4;
constexpr unsigned long kReadOnly = 0x40;
constexpr unsigned long kInvisible = 0x8000;
constexpr unsigned long kFocusable = 0x100000;

struct MsaaObject {
    int depth = 0;
    long role = 0;
    std::string name;
    std::string value;
    unsigned long states = 0;
    long x = 0, y = 0, w = 0, h = 0;
    std::string action;
    std::string hit;   // what the hit test names at the middle
    std::string next;   // what navigation names: the next sibling
    std::string first;   // and the first child
};

struct MsaaTree {
    std::vector<MsaaObject> objects;
    std::string focus;   // the focus line's object, as the client wrote it
    std::string parent;   // the client's parent: its role, or "none"
};

MsaaTree ParseTree(const std::string& output)
{
    static const std::regex line(
        R"re((\d+) (-?\d+) "(.*)" value="(.*)" states=0x([0-9a-f]+) loc=(-?\d+),(-?\d+),(-?\d+),(-?\d+) action="(.*)" hit="(.*)" next="(.*)" first="(.*)")re");
    MsaaTree tree;
    std::istringstream in(output);
    std::string text;
    std::smatch m;
    while (std::getline(in, text)) {
        if (!text.empty() && text.back() == '\r') {
            text.pop_back();   // the console's line ends
        }
        if (text.rfind("parent ", 0) == 0) {
            tree.parent = text.substr(7);
        } else if (text.rfind("focus ", 0) == 0) {
            tree.focus = text.substr(6);
        } else if (std::regex_match(text, m, line)) {
            tree.objects.push_back({std::stoi(m[1]), std::stol(m[2]), m[3], m[4], std::stoul(m[5], nullptr, 16),
                                    std::stol(m[6]), std::stol(m[7]), std::stol(m[8]), std::stol(m[9]), m[10], m[11], m[12], m[13]});
        } else {
            ADD_FAILURE() << "msaa-client.exe wrote: " << text;
        }
    }
    return tree;
}

// What the client wrote of an action: the call's HRESULT, and the object's value
// right after or the object that navigation reached.
struct MsaaAnswer {
    unsigned long result = 0;
    std::string value;
    std::string to;
};

MsaaAnswer ParseAnswer(const std::string& output)
{
    static const std::regex answer(R"re(result 0x([0-9a-f]{8})\r?\n(value="(.*)"|to (.*))\r?\n)re");
    std::smatch m;
    if (!std::regex_match(output, m, answer)) {
        ADD_FAILURE() << "msaa-client.exe wrote: " << output;
        return {};
    }
    return {std::stoul(m[1], nullptr, 16), m[3], m[4]};
}

// MSAA's answers, as the client writes them.
constexpr unsigned long kOk = 0;
constexpr unsigned long kInvalidArgument = 0x80070057;   // E_INVALIDARG
constexpr unsigned long kNotSupported = 0x80020003;      // DISP_E_MEMBERNOTFOUND

// The client's paths to the objects: by role and name, and by the children's numbers.
const std::string kButtonPath = std::to_string(kRolePushButton) + ":" + kButton;
const std::string kFieldPath = std::to_string(kRoleText) + ":" + kLabel;
const std::string kOutputPath = "1/4";
const std::string kLabelPath = "1/1";

class MsaaTest : public MainWindowFixture {
protected:
    // The tree of the program's window titled title.
    MsaaTree ReadTree(const std::string& title = kCaption) { return ParseTree(RunClient({title})); }
    // The client's command on the object at path in the window titled title.
    MsaaAnswer Act(const std::string& command, const std::string& path, std::vector<std::string> text = {},
                   const std::string& title = kCaption)
    {
        std::vector<std::string> arguments{title, command, path};
        arguments.insert(arguments.end(), text.begin(), text.end());
        return ParseAnswer(RunClient(arguments));
    }

private:
    std::string RunClient(const std::vector<std::string>& arguments)
    {
        Ui().SyncWithProgram();
        Outcome outcome = RunToEnd(Session().Command().For(HEX2ASCII_MSAA_CLIENT).With(arguments),
                                   Screen().DisplayName());
        EXPECT_TRUE(outcome.status.exited && outcome.status.code == 0) << outcome.status.Describe();
        return outcome.output;
    }
};

struct Expected {
    int depth;
    long role;
    std::string name;
    std::string value;
    unsigned long states;   // among others
    unsigned long absent;
    std::string action;
};

void ExpectTree(const MsaaTree& tree, const std::vector<Expected>& expected)
{
    ASSERT_EQ(tree.objects.size(), expected.size()) << "the hidden memos are not there";
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const MsaaObject& object = tree.objects[i];
        const Expected& e = expected[i];
        EXPECT_EQ(object.depth, e.depth) << i;
        EXPECT_EQ(object.role, e.role) << i;
        EXPECT_EQ(object.name, e.name) << i;
        EXPECT_EQ(object.value, e.value) << i;
        EXPECT_EQ(object.states & e.states, e.states) << i << " lacks states";
        EXPECT_EQ(object.states & e.absent, 0u) << i << " has states it should not";
        EXPECT_EQ(object.action, e.action) << i;
    }
}

// Where each control is drawn lies within the form's client area, on the screen.
void ExpectPlacesInTheWindow(const MsaaTree& tree)
{
    ASSERT_FALSE(tree.objects.empty());
    const MsaaObject& form = tree.objects.front();
    EXPECT_GT(form.w, 0);
    EXPECT_GT(form.h, 0);
    for (const MsaaObject& object : tree.objects) {
        EXPECT_GT(object.w, 0) << object.name;
        EXPECT_GT(object.h, 0) << object.name;
        EXPECT_TRUE(object.x >= form.x && object.y >= form.y && object.x + object.w <= form.x + form.w &&
                    object.y + object.h <= form.y + form.h)
            << object.role << " \"" << object.name << "\" at " << object.x << ',' << object.y << ' ' << object.w
            << 'x' << object.h;
    }
}

std::vector<Expected> TreeWith(const std::string& field, const std::string& output)
{
    return {
        {0, kRoleClient, kCaption, "", 0, kUnavailable | kInvisible, ""},
        {1, kRolePane, "", "", 0, kFocusable | kInvisible, ""},
        {2, kRoleStaticText, kLabel, "", 0, kFocusable | kInvisible, ""},
        {2, kRoleText, kLabel, field, kFocusable, kReadOnly | kUnavailable | kInvisible, ""},
        {2, kRolePushButton, kButton, "", kFocusable, kUnavailable | kInvisible, "押す"},
        {2, kRoleText, "", output, kFocusable | kReadOnly, kUnavailable | kInvisible, ""},
    };
}

TEST_F(MsaaTest, TheReaderSeesTheFormsControlsWithTheirRolesNamesValuesStatesAndPlaces)
{
    ASSERT_NE(std::string(HEX2ASCII_MSAA_CLIENT), "") << "this build has no msaa-client.exe";
    const MsaaTree tree = ReadTree();
    ExpectTree(tree, TreeWith(kEmptyField, ""));
    ASSERT_EQ(tree.objects.size(), 6u);
    EXPECT_TRUE(tree.objects[3].states & kFocused) << "the field has the focus as the program starts";
    EXPECT_FALSE(tree.objects[5].states & kFocused);
    EXPECT_EQ(tree.focus.substr(0, tree.focus.find(" value=")), std::to_string(kRoleText) + " \"" + kLabel + "\"");
    // Above the client is the system's object of the window, frame and all (whose
    // role Wine 8 does not tell), never the model's application.
    EXPECT_NE(tree.parent, "none");
    EXPECT_NE(tree.parent, std::to_string(kRoleApplication));
    ExpectPlacesInTheWindow(tree);
    const MsaaObject& field = tree.objects[3];
    EXPECT_EQ((Rect{int(field.x), int(field.y), int(field.w), int(field.h)}), Ui().MaskEdit1OnScreen());
    // Navigation goes down to the first child and along the siblings.
    const auto named = [&](std::size_t i) {
        return std::to_string(tree.objects[i].role) + " " + tree.objects[i].name;
    };
    EXPECT_EQ(tree.objects[0].first, named(1));
    EXPECT_EQ(tree.objects[1].first, named(2));
    for (std::size_t i = 2; i + 1 < tree.objects.size(); ++i) {
        EXPECT_EQ(tree.objects[i].next, named(i + 1)) << i;
        EXPECT_EQ(tree.objects[i].first, "none") << i;
    }
    EXPECT_EQ(tree.objects.back().next, "none");
    // The hit test finds each control at its middle (the form's middle is the button's).
    for (std::size_t i = 2; i < tree.objects.size(); ++i) {
        EXPECT_EQ(tree.objects[i].hit, named(i)) << i;
    }
}

TEST_F(MsaaTest, TheFieldsValuesFollowTheTypingAndTheConversion)
{
    ASSERT_NE(std::string(HEX2ASCII_MSAA_CLIENT), "") << "this build has no msaa-client.exe";
    Ui().Type("4a4B");
    EXPECT_EQ(Ui().ConvertAndReadOutput(), "JK");   // what a sighted user sees
    ExpectTree(ReadTree(), TreeWith("4a:4B:__:__:__:__:__:__:__:__:__:__:__", "JK"));
}

TEST_F(MsaaTest, TheButtonsDefaultActionConvertsAsAClickDoes)
{
    ASSERT_NE(std::string(HEX2ASCII_MSAA_CLIENT), "") << "this build has no msaa-client.exe";
    Ui().Type("4a4B");
    const MsaaAnswer pressed = Act("do-default", kButtonPath);
    EXPECT_EQ(pressed.result, kOk);
    ExpectTree(ReadTree(), TreeWith("4a:4B:__:__:__:__:__:__:__:__:__:__:__", "JK"));
    // What a sighted user sees: the output, reached as the user reaches it.
    Ui().Tap(XK_Tab);
    Ui().Tap(XK_Tab);
    EXPECT_EQ(Ui().ReadOutput(), "JK");
}

TEST_F(MsaaTest, ASetValueKeepsTheMasksRulesAndTheOutputRefusesIt)
{
    ASSERT_NE(std::string(HEX2ASCII_MSAA_CLIENT), "") << "this build has no msaa-client.exe";
    Ui().Type("4a");
    const int beeps = Ui().Beeps();
    const MsaaAnswer refused = Act("put-value", kFieldPath, {"-"});
    EXPECT_EQ(refused.result, kInvalidArgument);
    EXPECT_EQ(refused.value, "4a:__:__:__:__:__:__:__:__:__:__:__:__");
    Ui().WaitForBeeps(beeps + 1);
    const MsaaAnswer taken = Act("put-value", kFieldPath, {"4a4B"});
    EXPECT_EQ(taken.result, kOk);
    EXPECT_EQ(taken.value, "4a:4B:__:__:__:__:__:__:__:__:__:__:__");
    EXPECT_EQ(Ui().ReadFieldCells(), FieldCells({"4a", "4B"}));
    EXPECT_EQ(Ui().Beeps(), beeps + 1);
    // The read-only output beeps as typing into it does, and keeps its text.
    const MsaaAnswer output = Act("put-value", kOutputPath, {"xx"});
    EXPECT_EQ(output.result, kNotSupported);
    EXPECT_EQ(output.value, "");
    Ui().WaitForBeeps(beeps + 2);
}

TEST_F(MsaaTest, SelectingTakesTheFocus)
{
    ASSERT_NE(std::string(HEX2ASCII_MSAA_CLIENT), "") << "this build has no msaa-client.exe";
    EXPECT_EQ(Act("select", kLabelPath).result, kNotSupported);   // a label takes no focus
    EXPECT_EQ(Act("select", kOutputPath).result, kOk);
    const MsaaTree tree = ReadTree();
    ASSERT_EQ(tree.objects.size(), 6u);
    EXPECT_FALSE(tree.objects[3].states & kFocused);
    EXPECT_TRUE(tree.objects[5].states & kFocused);
    EXPECT_EQ(tree.focus.substr(0, tree.focus.find(" value=")), std::to_string(kRoleText) + " \"\"");
}

TEST_F(MsaaTest, NavigationOnTheScreenGoesDownAndUpTheStackedControls)
{
    ASSERT_NE(std::string(HEX2ASCII_MSAA_CLIENT), "") << "this build has no msaa-client.exe";
    const std::string field = std::to_string(kRoleText) + " " + kLabel;
    const std::string button = std::to_string(kRolePushButton) + " " + kButton;
    struct Case {
        std::string path;
        std::string direction;
        std::string to;
    };
    const Case cases[] = {
        {kLabelPath, "down", field},
        {kFieldPath, "down", button},
        {kButtonPath, "down", std::to_string(kRoleText) + " "},
        {kOutputPath, "down", "none"},
        {kButtonPath, "up", field},
        {kFieldPath, "up", std::to_string(kRoleStaticText) + " " + kLabel},
        {kButtonPath, "left", "none"},   // the controls stand one above another
        {kButtonPath, "right", "none"},
    };
    for (const Case& c : cases) {
        const MsaaAnswer answer = Act("navigate", c.path, {c.direction});
        EXPECT_EQ(answer.result, c.to == "none" ? 1u : kOk) << c.path << ' ' << c.direction;   // S_FALSE: none
        EXPECT_EQ(answer.to, c.to) << c.path << ' ' << c.direction;
    }
}

// The message box of the class library, not the system's: an alert named by its
// caption, with its text and its button, the button focused.
TEST_F(MsaaTest, AOneCharacterCellBringsTheMessageBoxIntoTheTreeWithItsTextAndButton)
{
    ASSERT_NE(std::string(HEX2ASCII_MSAA_CLIENT), "") << "this build has no msaa-client.exe";
    Ui().Type("4");
    Ui().ClickButton1();
    Window dialog = Ui().WaitForMessageDialog();
    const MsaaTree tree = ReadTree("hex2ascii");
    ExpectTree(tree, {
                         {0, kRoleAlert, "hex2ascii", "", 0, kUnavailable | kInvisible, ""},
                         {1, kRoleStaticText, "どこか一文字不足", "", 0, kFocusable | kInvisible, ""},
                         {1, kRolePushButton, "OK", "", kFocusable | kFocused, kUnavailable | kInvisible, "押す"},
                     });
    EXPECT_EQ(tree.focus.substr(0, tree.focus.find(" value=")), std::to_string(kRolePushButton) + " \"OK\"");
    ExpectPlacesInTheWindow(tree);
    // OK's default action closes it, as a click does.
    EXPECT_EQ(Act("do-default", std::to_string(kRolePushButton) + ":OK", {}, "hex2ascii").result, kOk);
    Ui().WaitUntilDialogClosed(dialog);
}

}  // namespace
}  // namespace e2e
