// The program as a screen reader sees it: on a desktop with a private session
// bus and the AT-SPI bus launcher, read and driven through libatspi: the tree,
// typing and its events, the button's action, the message dialog, the focus
// following Tab, edits through AT-SPI under the field's rules; and, with no bus
// at all, a program that paints, starts nothing and writes nothing to stderr.
#include <gtest/gtest.h>

#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/harness/AccessibilityBus.h"
#include "tests/e2e/harness/AtspiClient.h"
#include "tests/e2e/harness/OtherApplication.h"
#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/ProgramUnderTest.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <set>

namespace e2e {
namespace {

const std::string kLabel = "16進数をASCII文字コードに変換します";
const std::string kButton = "↓　　変　換　　↓";
const std::string kEmptyField = "__:__:__:__:__:__:__:__:__:__:__:__:__";

class AccessibilityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        desktop_ = std::make_unique<Desktop>();
        bus_ = std::make_unique<AccessibilityBus>(*desktop_);
        client_ = std::make_unique<AtspiClient>(
            *bus_, std::vector<std::string>{"object:state-changed:focused", "object:state-changed:defunct",
                                            "object:text-changed",
                                            "object:text-caret-moved", "object:children-changed", "window:activate",
                                            "window:deactivate"});
        ProgramCommand command = ProgramFromEnvironment();
        for (const auto& [name, value] : bus_->SessionEnvironment()) {
            command.environment[name] = value;
        }
        session_ = std::make_unique<ProgramSession>(*desktop_, command);
        program_ = std::make_unique<ProgramUnderTest>(*session_, command);
        ui_.emplace(*desktop_, *program_);
        application_ = client_->WaitForApplication(program_->Pid());
        window_ = ChildAt(application_.get(), 0);
        input_ = Find(window_.get(), "entry", &kLabel);
        ASSERT_TRUE(input_) << "no entry named by the label";
    }

    void TearDown() override
    {
        input_.reset();
        window_.reset();
        application_.reset();
        ui_.reset();
        if (program_) {
            // A termination request ends the program normally, through its
            // teardown with the bridge running (and a sanitizer's checks at exit).
            kill(program_->Pid(), SIGTERM);
            const std::optional<ExitStatus> status = program_->WaitForExit();
            ASSERT_TRUE(status.has_value()) << "the program did not end";
            EXPECT_TRUE(status->exited && status->code == 0) << status->Describe();
        }
        program_.reset();
        session_.reset();
        client_.reset();
        bus_.reset();
        desktop_.reset();
    }

    AccessibleRef Output() { return Find(window_.get(), "entry", &kEmpty); }
    AccessibleRef Button() { return Find(window_.get(), "push button", &kButton); }
    // An event of type from the object named name (roles alone would not tell the two entries apart).
    const HeardEvent& WaitForEventFrom(const std::string& type, AtspiAccessible* source, const std::string& what)
    {
        return client_->WaitForEvent(
            [&](const HeardEvent& event) { return event.type == type && event.source.get() == source; }, what);
    }

    const std::string kEmpty;
    std::unique_ptr<Desktop> desktop_;
    std::unique_ptr<AccessibilityBus> bus_;
    std::unique_ptr<AtspiClient> client_;
    std::unique_ptr<ProgramSession> session_;
    std::unique_ptr<ProgramUnderTest> program_;
    std::optional<MainWindowDriver> ui_;
    AccessibleRef application_;
    AccessibleRef window_;
    AccessibleRef input_;
};

TEST_F(AccessibilityTest, TheTreeHasTheWindowsControlsWithTheirRolesNamesAndStates)
{
    const AccessibleInfo application = Read(application_.get());
    EXPECT_EQ(application.role, "application");
    EXPECT_EQ(application.name, "hex2ascii");
    EXPECT_EQ(application.childCount, 1);

    struct Expected {
        std::vector<int> path;   // child indexes from the window
        std::string role;
        std::string name;
        std::set<std::string> states;   // among others
        std::set<std::string> absent;
    };
    const Expected tree[] = {
        {{}, "frame", "変換！", {"active", "showing", "visible", "enabled"}, {"modal"}},
        {{0}, "panel", "", {"showing"}, {"focusable"}},
        {{0, 0}, "label", kLabel, {"showing"}, {"focusable"}},
        {{0, 1}, "entry", kLabel, {"editable", "single-line", "focusable", "focused"}, {"read-only"}},
        {{0, 2}, "push button", kButton, {"focusable", "enabled"}, {"focused"}},
        {{0, 3}, "entry", "", {"read-only", "single-line", "focusable"}, {"editable", "focused"}},
    };
    for (const Expected& expected : tree) {
        AccessibleRef object(ATSPI_ACCESSIBLE(g_object_ref(window_.get())));
        for (const int index : expected.path) {
            object = ChildAt(object.get(), index);
        }
        const AccessibleInfo info = Read(object.get());
        EXPECT_EQ(info.role, expected.role) << expected.name;
        EXPECT_EQ(info.name, expected.name) << expected.role;
        for (const std::string& state : expected.states) {
            EXPECT_TRUE(info.states.count(state)) << expected.role << " lacks " << state;
        }
        for (const std::string& state : expected.absent) {
            EXPECT_FALSE(info.states.count(state)) << expected.role << " has " << state;
        }
    }
    EXPECT_EQ(Read(ChildAt(window_.get(), 0).get()).childCount, 4);   // the hidden memos are not there
    EXPECT_EQ(TextOf(input_.get()), kEmptyField);

    // The label and the entry it names point at each other.
    GError* error = nullptr;
    GArray* relations = atspi_accessible_get_relation_set(input_.get(), &error);
    ASSERT_EQ(error, nullptr);
    bool labelled = false;
    for (guint i = 0; i < relations->len; ++i) {
        AtspiRelation* relation = g_array_index(relations, AtspiRelation*, i);
        if (atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY) {
            AccessibleRef target(atspi_relation_get_target(relation, 0));
            labelled = Read(target.get()).role == "label";
        }
        g_object_unref(relation);
    }
    g_array_free(relations, TRUE);
    EXPECT_TRUE(labelled);
}

TEST_F(AccessibilityTest, TypedKeysShowInTheFieldsTextCaretAndEvents)
{
    ui_->Type("4a");
    WaitForEventFrom("object:text-caret-moved", input_.get(), "the caret moving after 4a");
    client_->WaitUntil([&] { return CaretOf(input_.get()) == 3; }, "the caret past the first cell");
    EXPECT_EQ(TextOf(input_.get()), "4a:__:__:__:__:__:__:__:__:__:__:__:__");
    const HeardEvent& inserted = client_->WaitForEvent(
        [&](const HeardEvent& event) {
            return event.type == "object:text-changed:insert" && event.source.get() == input_.get()
                   && event.text == "a";
        },
        "the insertion of a");
    EXPECT_EQ(inserted.detail1, 1);   // at offset 1
    EXPECT_EQ(inserted.detail2, 1);   // one character
}

TEST_F(AccessibilityTest, TheButtonsActionConvertsAndTheOutputAnnouncesIt)
{
    ui_->Type("4a4B");
    ui_->SyncWithProgram();
    AccessibleRef output = Output();
    ASSERT_TRUE(output);
    ASSERT_TRUE(DoAction(Button().get(), "click"));
    // The click writes the result cell by cell: an insertion for each.
    const auto inserted = [&] {
        std::string text;
        for (const auto& event : client_->Heard()) {
            if (event->type == "object:text-changed:insert" && event->source.get() == output.get()) {
                text += event->text;
            }
        }
        return text;
    };
    client_->WaitUntil([&] { return inserted() == "JK"; }, "the output's insertions of J and K");
    EXPECT_EQ(TextOf(output.get()), "JK");
    ui_->Tap(XK_Tab);
    ui_->Tap(XK_Tab);
    EXPECT_EQ(ui_->ReadOutput(), "JK");   // what a sighted user sees too
}

TEST_F(AccessibilityTest, AOneCharacterCellShowsTheMessageDialogWhoseOkClosesIt)
{
    ui_->Type("4");
    ui_->SyncWithProgram();
    ASSERT_TRUE(DoAction(Button().get(), "click"));
    client_->WaitUntil([&] { return Read(application_.get()).childCount == 2; }, "the message dialog in the tree");
    AccessibleRef dialog = ChildAt(application_.get(), 1);
    const AccessibleInfo info = Read(dialog.get());
    EXPECT_EQ(info.role, "alert");
    EXPECT_EQ(info.name, "hex2ascii");
    const std::string message = "どこか一文字不足";
    EXPECT_TRUE(Find(dialog.get(), "label", &message)) << "the dialog's text";
    const std::string ok = "OK";
    AccessibleRef button = Find(dialog.get(), "push button", &ok);
    ASSERT_TRUE(button);
    ASSERT_TRUE(DoAction(button.get(), "click"));
    client_->WaitUntil([&] { return Read(application_.get()).childCount == 1; }, "the dialog gone from the tree");
    const HeardEvent& removed = WaitForEventFrom("object:children-changed:remove", application_.get(), "the removal");
    EXPECT_EQ(removed.detail1, 1);   // the dialog's place
    EXPECT_EQ(WaitForEventFrom("object:state-changed:defunct", dialog.get(), "the dialog defunct").detail1, 1);
    EXPECT_EQ(Read(ChildAt(application_.get(), 0).get()).name, "変換！");
}

TEST_F(AccessibilityTest, FocusEventsFollowTab)
{
    AccessibleRef button = Button();
    AccessibleRef output = Output();
    ui_->Tap(XK_Tab);
    const HeardEvent& toButton = WaitForEventFrom("object:state-changed:focused", button.get(), "the button's focus");
    EXPECT_EQ(toButton.detail1, 1);
    ui_->Tap(XK_Tab);
    EXPECT_EQ(WaitForEventFrom("object:state-changed:focused", output.get(), "the output's focus").detail1, 1);
    EXPECT_TRUE(Read(output.get()).states.count("focused"));
    EXPECT_FALSE(Read(button.get()).states.count("focused"));
}

TEST_F(AccessibilityTest, TheWindowIsDeactivatedAndActivatedAsTheUserLeavesAndReturns)
{
    XClient& x = desktop_->X();
    OtherApplication other(desktop_->DisplayName());
    RequestActivate(x, other.TopWindow());
    WaitForEventFrom("window:deactivate", window_.get(), "the window's deactivation");
    EXPECT_FALSE(Read(window_.get()).states.count("active"));
    RequestActivate(x, program_->MainWindow());
    WaitForEventFrom("window:activate", window_.get(), "the window's activation");
    EXPECT_TRUE(Read(window_.get()).states.count("active"));
    EXPECT_TRUE(Read(input_.get()).states.count("focused"));   // the focus comes back to where it was
}

TEST_F(AccessibilityTest, EditsThroughTheBusKeepTheFieldsRules)
{
    AtspiEditableText* input = EditableTextOf(input_.get());
    GError* error = nullptr;
    atspi_editable_text_set_text_contents(input, "4a4B", &error);
    ASSERT_EQ(error, nullptr);
    client_->WaitUntil([&] { return TextOf(input_.get()) == "4a:4B:__:__:__:__:__:__:__:__:__:__:__"; },
                       "the field's text set through the bus");

    const int beeps = ui_->Beeps();
    atspi_editable_text_insert_text(input, 0, "-", 1, &error);   // refused by the mask
    ASSERT_EQ(error, nullptr);
    ui_->WaitForBeeps(beeps + 1);
    EXPECT_EQ(TextOf(input_.get()), "4a:4B:__:__:__:__:__:__:__:__:__:__:__");
    g_object_unref(input);

    ASSERT_TRUE(DoAction(Button().get(), "click"));
    AccessibleRef output = Output();
    client_->WaitUntil([&] { return TextOf(output.get()) == "JK"; }, "the conversion");
    AtspiEditableText* result = EditableTextOf(output.get());
    atspi_editable_text_set_text_contents(result, "xx", &error);   // read-only
    ASSERT_EQ(error, nullptr);
    g_object_unref(result);
    ui_->WaitForBeeps(beeps + 2);
    EXPECT_EQ(TextOf(output.get()), "JK");
}

// The processes that have this display in their environment: those that the
// program could have started on it (a bus, a launcher) among them.
std::set<pid_t> ProcessesOnDisplay(const std::string& display)
{
    std::set<pid_t> found;
    const std::string wanted = "DISPLAY=" + display;
    for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
        const std::string name = entry.path().filename();
        if (name.find_first_not_of("0123456789") != std::string::npos) {
            continue;
        }
        std::ifstream environ(entry.path() / "environ");
        for (std::string variable; std::getline(environ, variable, '\0');) {
            if (variable == wanted) {
                found.insert(std::stoi(name));
            }
        }
    }
    return found;
}

TEST(AccessibilityWithoutBusTest, PaintsStartsNothingAndWritesNothingToStandardError)
{
    for (const char* variable : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
        unsetenv(variable);
    }
    Desktop desktop;
    const std::string runtime = MakeTemporaryDirectory("nobus");
    const std::string errors = runtime + "/stderr";
    const int errorFd = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    ASSERT_GE(errorFd, 0);
    ProgramCommand command = ProgramFromEnvironment();
    command.environment["XDG_RUNTIME_DIR"] = runtime;   // with no bus socket in it
    command.standardError = errorFd;
    const std::set<pid_t> before = ProcessesOnDisplay(desktop.DisplayName());
    {
        ProgramSession session(desktop, command);
        ProgramUnderTest program(session, command);
        MainWindowDriver ui(desktop, program);
        ui.Type("4a4B");
        ui.ClickButton1();
        ui.Tap(XK_Tab);
        EXPECT_EQ(ui.ReadOutput(), "JK");   // shown, painted and answering
        EXPECT_EQ(ProcessesOnDisplay(desktop.DisplayName()).size(), before.size() + 1);   // the program alone
    }   // the program stopped by its PID
    close(errorFd);
    EXPECT_EQ(ProcessesOnDisplay(desktop.DisplayName()), before);
    std::ifstream written(errors);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(written), std::istreambuf_iterator<char>()), "")
        << "the program wrote to standard error";
    RemoveDirectory(runtime);
}

}  // namespace
}  // namespace e2e
