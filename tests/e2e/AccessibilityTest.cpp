// The program as a screen reader sees it: on a desktop with a private session
// bus and the AT-SPI bus launcher, read and driven through libatspi: the tree,
// typing and its events, the button's action, the message dialog, the focus
// following Tab, edits through AT-SPI under the field's rules, the output's caret
// and selection, where each character is drawn; and, with no bus
// at all, a program that paints, starts nothing and writes nothing to stderr.
#include <gtest/gtest.h>

#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/harness/AccessibilityBus.h"
#include "tests/e2e/harness/AtspiClient.h"
#include "tests/e2e/harness/OtherApplication.h"
#include "tests/e2e/harness/OtherProcesses.h"
#include "tests/e2e/harness/WindowManagerRequests.h"
#include "tests/e2e/harness/ProgramUnderTest.h"
#include "tests/e2e/harness/ScreenImage.h"
#include "tests/e2e/harness/StandardErrorFile.h"
#include "tests/e2e/harness/TemporaryDirectory.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

namespace e2e {
namespace {

// The label's text as AT-SPI reports it; the input entry carries it as its name.
const std::string kLabel = "16進数をASCII文字コードに変換します";
const std::string kButton = "↓　　変　換　　↓";
// The input's text as AT-SPI reads it before any typing: thirteen cells shown by the blank mark,
// joined by colons, 38 characters.
const std::string kEmptyField = "__:__:__:__:__:__:__:__:__:__:__:__:__";

class AccessibilityTest : public ::testing::Test {
protected:
    // The order matters: the bus needs the desktop, and the client subscribes to its events before
    // the program starts, so nothing the program announces early is missed.
    void SetUp() override
    {
        desktop_ = std::make_unique<Desktop>();
        bus_ = std::make_unique<AccessibilityBus>(*desktop_);
        client_ = std::make_unique<AtspiClient>(
            *bus_, std::vector<std::string>{"object:state-changed:focused", "object:state-changed:defunct",
                                            "object:text-changed",
                                            "object:text-caret-moved", "object:text-selection-changed",
                                            "object:children-changed", "window:activate",
                                            "window:deactivate"});
        ProgramCommand command = ProgramFromEnvironment();
        // The bus's session variables are added to the program's environment so that it joins this
        // bus and not another.
        for (const auto& [name, value] : bus_->SessionEnvironment()) {
            command.environment[name] = value;
        }
        session_ = std::make_unique<ProgramSession>(*desktop_, command);
        program_ = std::make_unique<ProgramUnderTest>(*session_, command);
        ui_.emplace(*desktop_, *program_);
        // The application is found by the program's PID, so other clients on the bus cannot be
        // taken for it.
        application_ = client_->WaitForApplication(program_->Pid());
        window_ = ChildAt(application_.get(), 0);
        // The input is told apart from the output by its name, which the label gives it.
        input_ = Find(window_.get(), "entry", &kLabel);
        ASSERT_TRUE(input_) << "no entry named by the label";
    }

    void TearDown() override
    {
        // The accessible objects and the driver go before the program ends, and the rest goes in
        // the reverse of SetUp's order.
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

    // The output is the entry with an empty name; the input's name is the label's.
    AccessibleRef Output() { return Find(window_.get(), "entry", &kEmpty); }
    AccessibleRef Button() { return Find(window_.get(), "push button", &kButton); }
    // An event of type from the object named name (roles alone would not tell the two entries apart).
    const HeardEvent& WaitForEventFrom(const std::string& type, AtspiAccessible* source, const std::string& what)
    {
        // Compares the source by pointer, so an event from the other entry of the same role never
        // matches.
        return client_->WaitForEvent(
            [&](const HeardEvent& event) { return event.type == type && event.source.get() == source; }, what);
    }

    // Output passes its address to Find as the name to look for.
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
    // Paths from the window: {} is the frame itself, {0} the panel, and the panel's children in
    // order are label, input, button and output.
    const Expected tree[] = {
        {{}, "frame", "変換！", {"active", "showing", "visible", "enabled"}, {"modal"}},
        {{0}, "panel", "", {"showing"}, {"focusable"}},
        {{0, 0}, "label", kLabel, {"showing"}, {"focusable"}},
        {{0, 1}, "entry", kLabel, {"editable", "single-line", "focusable", "focused"}, {"read-only"}},
        {{0, 2}, "push button", kButton, {"focusable", "enabled"}, {"focused"}},
        {{0, 3}, "entry", "", {"read-only", "single-line", "focusable"}, {"editable", "focused"}},
    };
    for (const Expected& expected : tree) {
        // Takes its own reference to the window, since object is replaced at each step down the
        // path.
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
    // Four children are the label, input, button and output of the tree above.
    EXPECT_EQ(Read(ChildAt(window_.get(), 0).get()).childCount, 4);   // the hidden memos are not there
    EXPECT_EQ(TextOf(input_.get()), kEmptyField);

    // The label and the entry it names point at each other.
    GError* error = nullptr;
    // Each relation is released in the loop and the array freed after it, whatever the outcome.
    GArray* relations = atspi_accessible_get_relation_set(input_.get(), &error);
    ASSERT_EQ(error, nullptr);
    bool labelled = false;
    for (guint i = 0; i < relations->len; ++i) {
        AtspiRelation* relation = g_array_index(relations, AtspiRelation*, i);
        if (atspi_relation_get_relation_type(relation) == ATSPI_RELATION_LABELLED_BY) {
            AccessibleRef target(atspi_relation_get_target(relation, 0));
            // Counts only when a labelled-by relation's first target is a label.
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
    // After "4" and "a" the caret skips the separator at position 2 and lands on 3, the start of
    // the second cell.
    client_->WaitUntil([&] { return CaretOf(input_.get()) == 3; }, "the caret past the first cell");
    EXPECT_EQ(TextOf(input_.get()), "4a:__:__:__:__:__:__:__:__:__:__:__:__");
    const HeardEvent& inserted = client_->WaitForEvent(
        [&](const HeardEvent& event) {
            return event.type == "object:text-changed:insert" && event.source.get() == input_.get()
                   && event.text == "a";
        },
        "the insertion of a");
    // The "a" typed second lands at offset 1, after the "4" at offset 0.
    EXPECT_EQ(inserted.detail1, 1);   // at offset 1
    EXPECT_EQ(inserted.detail2, 1);   // one character
}

// Screen readers read a field by line and by character, the older ones
// (Orca 43, Debian 12's) by boundary: the one line is the whole text.
TEST_F(AccessibilityTest, TheFieldReadsByLineAndByCharacterInBothWaysOfAsking)
{
    ui_->Type("4a");
    client_->WaitUntil([&] { return CaretOf(input_.get()) == 3; }, "the caret past the first cell");
    const std::string text = "4a:__:__:__:__:__:__:__:__:__:__:__:__";
    const int length = static_cast<int>(text.size());
    // The line around offset 4 is the whole text, from 0 to its length of 38.
    EXPECT_EQ(StringAtOffset(input_.get(), 4, ATSPI_TEXT_GRANULARITY_LINE), (TextPiece{text, 0, length}));
    EXPECT_EQ(StringAtOffset(input_.get(), 1, ATSPI_TEXT_GRANULARITY_CHAR), (TextPiece{"a", 1, 2}));
    // step is -1, 0 or 1 for the piece before, at or after the offset; before the first or after
    // the last piece the answer is empty, placed at that end.
    const struct {
        AtspiTextBoundaryType boundary;
        int offset;
        int step;
        TextPiece expected;
    } cases[] = {
        {ATSPI_TEXT_BOUNDARY_LINE_START, 4, 0, {text, 0, length}},
        {ATSPI_TEXT_BOUNDARY_LINE_END, 4, 0, {text, 0, length}},
        {ATSPI_TEXT_BOUNDARY_LINE_START, 4, -1, {"", 0, 0}},
        {ATSPI_TEXT_BOUNDARY_LINE_START, 4, 1, {"", length, length}},
        {ATSPI_TEXT_BOUNDARY_CHAR, 1, 0, {"a", 1, 2}},
        {ATSPI_TEXT_BOUNDARY_CHAR, 1, -1, {"4", 0, 1}},
        {ATSPI_TEXT_BOUNDARY_CHAR, 1, 1, {":", 2, 3}},
        {ATSPI_TEXT_BOUNDARY_CHAR, 0, -1, {"", 0, 0}},
        {ATSPI_TEXT_BOUNDARY_CHAR, length - 1, 1, {"", length, length}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextBesideOffset(input_.get(), c.offset, c.boundary, c.step), c.expected)
            << "boundary " << c.boundary << " at " << c.offset << ", step " << c.step;
    }
}

TEST_F(AccessibilityTest, TheButtonsActionConvertsAndTheOutputAnnouncesIt)
{
    // "4a" gives J and "4B", lowered, gives K.
    ui_->Type("4a4B");
    // Synced before the click so that the tree and the field hold the typed text.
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
    // From the input, two Tabs reach the output, by the button, as FocusEventsFollowTab shows.
    ui_->Tap(XK_Tab);
    ui_->Tap(XK_Tab);
    EXPECT_EQ(ui_->ReadOutput(), "JK");   // what a sighted user sees too
}

TEST_F(AccessibilityTest, AOneCharacterCellShowsTheMessageDialogWhoseOkClosesIt)
{
    // A single "4" leaves the first cell one byte long, so the click shows the message instead of
    // converting.
    ui_->Type("4");
    ui_->SyncWithProgram();
    ASSERT_TRUE(DoAction(Button().get(), "click"));
    // The dialog is the application's second child, after the main window.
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
    // detail1 gives the index of the removed child, the dialog's place at 1.
    EXPECT_EQ(removed.detail1, 1);   // the dialog's place
    EXPECT_EQ(WaitForEventFrom("object:state-changed:defunct", dialog.get(), "the dialog defunct").detail1, 1);
    // The main window stays the first child once the dialog has gone.
    EXPECT_EQ(Read(ChildAt(application_.get(), 0).get()).name, "変換！");
}

TEST_F(AccessibilityTest, FocusEventsFollowTab)
{
    // Both are found before the Tabs, so the events can be matched to these objects.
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
    // The request goes to the window manager, which moves activation to another program's window.
    RequestActivate(x, other.TopWindow());
    WaitForEventFrom("window:deactivate", window_.get(), "the window's deactivation");
    EXPECT_FALSE(Read(window_.get()).states.count("active"));
    RequestActivate(x, program_->MainWindow());
    WaitForEventFrom("window:activate", window_.get(), "the window's activation");
    EXPECT_TRUE(Read(window_.get()).states.count("active"));
    // The focus returns to the input, where it was when the window lost activation.
    EXPECT_TRUE(Read(input_.get()).states.count("focused"));   // the focus comes back to where it was
}

TEST_F(AccessibilityTest, EditsThroughTheBusKeepTheFieldsRules)
{
    AtspiEditableText* input = EditableTextOf(input_.get());
    GError* error = nullptr;
    // Setting the whole text fills the first two cells and leaves the separators in place.
    atspi_editable_text_set_text_contents(input, "4a4B", &error);
    ASSERT_EQ(error, nullptr);
    client_->WaitUntil([&] { return TextOf(input_.get()) == "4a:4B:__:__:__:__:__:__:__:__:__:__:__"; },
                       "the field's text set through the bus");

    // The beep count is read first, so each refused edit can be counted by the one beep it adds.
    const int beeps = ui_->Beeps();
    // "-" is neither letter nor digit, so the mask refuses it with a beep and the text stays as
    // before.
    atspi_editable_text_insert_text(input, 0, "-", 1, &error);   // refused by the mask
    ASSERT_EQ(error, nullptr);
    ui_->WaitForBeeps(beeps + 1);
    EXPECT_EQ(TextOf(input_.get()), "4a:4B:__:__:__:__:__:__:__:__:__:__:__");
    // EditableTextOf's reference is released once the input is no longer edited through it.
    g_object_unref(input);

    ASSERT_TRUE(DoAction(Button().get(), "click"));
    AccessibleRef output = Output();
    client_->WaitUntil([&] { return TextOf(output.get()) == "JK"; }, "the conversion");
    AtspiEditableText* result = EditableTextOf(output.get());
    // No GError comes back, yet the read-only output refuses the change with a beep and keeps
    // "JK".
    atspi_editable_text_set_text_contents(result, "xx", &error);   // read-only
    ASSERT_EQ(error, nullptr);
    g_object_unref(result);
    ui_->WaitForBeeps(beeps + 2);
    EXPECT_EQ(TextOf(output.get()), "JK");
}

// Converts 4a4B, which leaves JK in the output.
void Convert(MainWindowDriver& ui, AtspiClient& client, AtspiAccessible* button, AtspiAccessible* output)
{
    ui.Type("4a4B");
    ui.SyncWithProgram();
    ASSERT_TRUE(DoAction(button, "click"));
    // Waits on the output's text, so the conversion is finished before the caller goes on.
    client.WaitUntil([&] { return TextOf(output) == "JK"; }, "the conversion");
}

TEST_F(AccessibilityTest, TheOutputsCaretAndSelectionFollowTheKeysAndTheBusWithTheirEvents)
{
    AccessibleRef output = Output();
    Convert(*ui_, *client_, Button().get(), output.get());
    struct Step {
        std::string what;
        std::function<void()> act;
        int caret;
        std::pair<int, int> selection;
        std::string copied;   // by Ctrl+C, where something is selected
    };
    const Step steps[] = {
        {"Tab into the output", [&] { ui_->Tap(XK_Tab); ui_->Tap(XK_Tab); }, 2, {0, 2}, "JK"},
        {"Home", [&] { ui_->Tap(XK_Home); }, 0, {0, 0}, ""},
        {"Shift+Right", [&] { ui_->Tap(XK_Right, {XK_Shift_L}); }, 1, {0, 1}, "J"},
        {"the bus's selection", [&] { SetSelection(output.get(), 1, 2); }, 2, {1, 2}, "K"},
        {"the bus's caret", [&] { SetCaret(output.get(), 0); }, 0, {0, 0}, ""},
        {"Shift+Right from there", [&] { ui_->Tap(XK_Right, {XK_Shift_L}); }, 1, {0, 1}, "J"},   // the widget's caret too
    };
    for (const Step& step : steps) {
        // The events left from the step before are heard and then forgotten, so each wait below
        // sees only this step's events.
        client_->CatchUp(output.get());   // none of the events before the step
        client_->Forget();
        step.act();
        const HeardEvent& moved = WaitForEventFrom("object:text-caret-moved", output.get(), "the caret after " + step.what);
        EXPECT_EQ(moved.detail1, step.caret) << step.what;
        WaitForEventFrom("object:text-selection-changed", output.get(), "the selection after " + step.what);
        EXPECT_EQ(CaretOf(output.get()), step.caret) << step.what;
        EXPECT_EQ(SelectionOf(output.get()), step.selection) << step.what;
        if (!step.copied.empty()) {
            // Ctrl+C copies the widget's own selection, which shows that it agrees with what the
            // bus reports.
            EXPECT_EQ(ui_->Copy(), step.copied) << step.what;   // what the widget has selected
        }
    }
}

// Whether a pixel is well away from the background: a glyph's faint
// antialiased fringe may reach a pixel into the next character or past the first.
bool Inked(const Rgb& pixel, const Rgb& background)
{
    // A pixel is inked when any channel differs from the background by more than 64.
    constexpr int kFaint = 64;
    return std::abs(pixel.red - background.red) > kFaint || std::abs(pixel.green - background.green) > kFaint
           || std::abs(pixel.blue - background.blue) > kFaint;
}

// The points inside a field's sunken edge (2 pixels) drawn on its background:
// its text, and its caret while it has the focus.
std::vector<std::pair<int, int>> DrawnPoints(XClient& x, const AtspiRect& field)
{
    // Two pixels on each side are the sunken edge, so width and height shrink by 4.
    const Rect inside{field.x + 2, field.y + 2, field.width - 4, field.height - 4};
    const RgbImage image = CaptureScreen(x, inside);
    // The top-left pixel of the inside area serves as the background for every comparison.
    const Rgb background = PixelAt(image, 0, 0);
    std::vector<std::pair<int, int>> drawn;
    for (int row = 0; row < image.height; ++row) {
        for (int column = 0; column < image.width; ++column) {
            if (Inked(PixelAt(image, column, row), background)) {
                drawn.emplace_back(inside.x + column, inside.y + row);
            }
        }
    }
    return drawn;
}

TEST_F(AccessibilityTest, EachCharacterLiesWhereTheFieldDrawsItAndAClickThereTakesTheCaret)
{
    AccessibleRef output = Output();
    Convert(*ui_, *client_, Button().get(), output.get());
    ui_->SyncWithProgram();   // painted
    const AtspiRect window = ExtentsOf(window_.get(), ATSPI_COORD_TYPE_SCREEN);
    for (AtspiAccessible* field : {input_.get(), output.get()}) {
        const std::string text = TextOf(field);
        const AtspiRect bounds = ExtentsOf(field, ATSPI_COORD_TYPE_SCREEN);
        // AT-SPI offsets count characters, not bytes, so the length is taken in UTF-8 characters.
        const int length = static_cast<int>(g_utf8_strlen(text.c_str(), -1));
        std::vector<AtspiRect> characters;
        for (int i = 0; i < length; ++i) {
            const AtspiRect c = CharacterExtentsOf(field, i, ATSPI_COORD_TYPE_SCREEN);
            EXPECT_GT(c.width, 0) << text << ": character " << i;
            EXPECT_TRUE(c.y >= bounds.y && c.y + c.height <= bounds.y + bounds.height) << text << ": character " << i;
            if (!characters.empty()) {
                // Each character must start exactly where the one before it ends, with no gap or
                // overlap.
                EXPECT_EQ(c.x, characters.back().x + characters.back().width)
                    << text << ": character " << i << " does not follow the one before";
            }
            const AtspiRect inWindow = CharacterExtentsOf(field, i, ATSPI_COORD_TYPE_WINDOW);
            // Window coordinates must be the screen ones less the window's origin.
            EXPECT_EQ(std::make_pair(inWindow.x, inWindow.y), std::make_pair(c.x - window.x, c.y - window.y)) << text;
            characters.push_back(c);
        }
        ASSERT_FALSE(characters.empty()) << "no text in the field";
        EXPECT_GT(characters.front().x, bounds.x) << text;

        // Every point drawn belongs to a character, and every character that
        // shows has points drawn: the input's last cell runs past its edge.
        std::vector<int> drawnIn(static_cast<std::size_t>(length), 0);
        for (const auto& [x, y] : DrawnPoints(desktop_->X(), bounds)) {
            // Every drawn point must fall in some character; -1 from OffsetAtPoint means it fell
            // in none.
            const int offset = OffsetAtPoint(field, x, y, ATSPI_COORD_TYPE_SCREEN);
            ASSERT_GE(offset, 0) << text << ": drawn at (" << x << ", " << y << ") outside every character";
            ++drawnIn[static_cast<std::size_t>(offset)];
        }
        for (int i = 0; i < length; ++i) {
            // A character starting past the inner right edge may not show at all, so it is not
            // required to have drawn points.
            if (characters[static_cast<std::size_t>(i)].x < bounds.x + bounds.width - 2) {
                EXPECT_GT(drawnIn[static_cast<std::size_t>(i)], 0) << text << ": nothing drawn of character " << i;
            }
        }
        const AtspiRect& last = characters.back();
        // The point just past the last character lies in no character, so it gives -1.
        EXPECT_EQ(OffsetAtPoint(field, last.x + last.width, last.y, ATSPI_COORD_TYPE_SCREEN), -1) << text << ": past the end";

        // The right quarter of the first character is nearer its end: the caret goes there.
        const AtspiRect first = CharacterExtentsOf(field, 0, ATSPI_COORD_TYPE_WINDOW);
        // Three quarters across the first character, for example 6 pixels into an 8-pixel one, is
        // nearer its end, so the caret goes to offset 1.
        desktop_->Mouse().ClickAt(program_->MainWindow(), first.x + first.width * 3 / 4, first.y + first.height / 2);
        client_->WaitUntil([&] { return CaretOf(field) == 1; }, text + ": the caret after the click");
    }
}

// The processes that have this display in their environment: those that the
// program could have started on it (a bus, a launcher) among them.
std::set<pid_t> ProcessesOnDisplay(const std::string& display)
{
    // The variable is matched as a whole "DISPLAY=" entry, so only processes on this display
    // count.
    const std::vector<pid_t> found = ProcessesWith("DISPLAY=" + display);
    return {found.begin(), found.end()};
}

TEST(AccessibilityWithoutBusTest, PaintsStartsNothingAndWritesNothingToStandardError)
{
    // Unset in the test's own process so that neither the desktop nor the program inherits a bus
    // address.
    for (const char* variable : {"DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "XDG_RUNTIME_DIR"}) {
        unsetenv(variable);
    }
    Desktop desktop;
    const TemporaryDirectory runtime("nobus");
    const StandardErrorFile errors;
    ProgramCommand command = ProgramFromEnvironment();
    // Given a runtime directory of its own, the program finds no bus socket there.
    command.environment["XDG_RUNTIME_DIR"] = runtime.Path();   // with no bus socket in it
    command.standardError = errors.Fd();
    // Taken before the program starts, so that anything it leaves behind shows in the final
    // comparison.
    const std::set<pid_t> before = ProcessesOnDisplay(desktop.DisplayName());
    {
        ProgramSession session(desktop, command);
        ProgramUnderTest program(session, command);
        MainWindowDriver ui(desktop, program);
        ui.Type("4a4B");
        EXPECT_EQ(ui.ConvertAndReadOutput(), "JK");   // shown, painted and answering
        // Exactly one more process on the display: the program, with no bus or launcher started by
        // it.
        EXPECT_EQ(ProcessesOnDisplay(desktop.DisplayName()).size(), before.size() + 1);   // the program alone
    }   // the program stopped by its PID
    // Once the program has gone, the processes on the display are the same as before it started.
    EXPECT_EQ(ProcessesOnDisplay(desktop.DisplayName()), before);
    // The file must be empty, so even a warning about the missing bus fails the test.
    EXPECT_EQ(errors.Text(), "") << "the program wrote to standard error";
}

}  // namespace
}  // namespace e2e
