// Tests of what the program's main window tells assistive technology, over the
// recording back end: the tree of roles and names under the application, the
// label that names the input, the states, editing through the accessible text
// (the mask's rules, the read-only output's refusals), the queued click, and
// the events a listener hears for each change.
#include "shell/Unit1.h"

#include "tests/vcl/MainFormEnvironment.h"
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/accessibility/AccessibilityModel.h"
#include "vcl/controls/Application.h"
#include "vcl/controls/MessageForm.h"
#include "vcl/controls/Screen.h"
#include "winapi/CodePage.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// Tests of what the main form tells assistive technology, run over the recording back end against
// the one form that the global environment makes and shows before the first test and frees after
// the last. Because that form is shared, each test's SetUp first brings its fields and focus back
// to a known start and then drops the events this caused. It installs a RecordingListener, so
// every test sees only the events of its own actions. The tests reach each control's accessible
// object through AccessibleOf and compare roles, names, states, bounds and events, matching
// objects by address.
testing::Environment* const mainFormEnvironment = testing::AddGlobalTestEnvironment(new MainFormEnvironment);

// Keeps every event it is told, in the order told; Of picks them out by kind and by the address of
// their source, so only events naming that very object count.
class RecordingListener final : public TAccessibilityListener {
public:
    void AccessibleEvent(const TAccessibleEvent& event) override { Events.push_back(event); }

    // The events of kind from source, in order.
    std::vector<TAccessibleEvent> Of(TAccessibleEventKind kind, const TAccessible& source) const
    {
        std::vector<TAccessibleEvent> found;
        for (const TAccessibleEvent& event : Events) {
            if (event.Kind == kind && event.Source == &source) {
                found.push_back(event);
            }
        }
        return found;
    }

    // Public, so that SetUp and the tests can clear it and start counting afresh.
    std::vector<TAccessibleEvent> Events;
};

// The mask's cells of two characters, separated by colons, with nothing typed: spaces in the
// control's own text.
const std::string EmptyCells = "  :  :  :  :  :  :  :  :  :  :  :  :  ";
// The same empty cells as the accessible text shows them, with an underscore in each blank place.
const std::string ShownEmptyCells = "__:__:__:__:__:__:__:__:__:__:__:__:__";

class Accessibility : public testing::Test {
protected:
    void SetUp() override
    {
        Fake().Reset();
        // Stops the test here when the environment failed to make the form, rather than failing
        // later on a null Form1.
        ASSERT_NE(Form1, nullptr) << "the main form was not created";
        // Heard, so that the objects made in an earlier test know the fields as they are.
        SetAccessibilityListener(&Listener);
        // These resets come after the listener is set, so the accessible objects hear them, and
        // before the events are cleared.
        Form1->MaskEdit1->SetText(EmptyCells);
        Form1->Edit1->SetText("");
        // No window active and no control focused, the start that the activation test counts from.
        Screen->FocusMoved(nullptr, nullptr);
        Listener.Events.clear();
    }
    // Listener is a member and dies with the fixture, so it is unhooked before then.
    void TearDown() override { SetAccessibilityListener(nullptr); }

    // Each call asks AccessibleOf again; the tests compare these by address, which relies on each
    // control keeping one object (checked by the tree test).
    static TAccessible& Input() { return AccessibleOf(*Form1->MaskEdit1); }
    static TAccessible& Output() { return AccessibleOf(*Form1->Edit1); }
    static TAccessible& Button() { return AccessibleOf(*Form1->Button1); }

    RecordingListener Listener;
};

// The tree is application, then the frame, then the panel, because the hidden memos are left out;
// the panel's children come in the order checked, each knowing its parent and index.
TEST_F(Accessibility, ShowsTheShownControlsUnderTheApplicationWithTheirRolesAndNames)
{
    TAccessible& application = ApplicationAccessible();
    EXPECT_EQ(application.Role(), TAccessibleRole::Application);
    EXPECT_EQ(application.Name(), Application->DisplayTitle());
    ASSERT_EQ(application.ChildCount(), 1);
    TAccessible* window = application.Child(0);
    ASSERT_EQ(window, &AccessibleOf(*Form1));
    EXPECT_EQ(window->Role(), TAccessibleRole::Frame);
    EXPECT_EQ(window->Name(), "変換！");
    EXPECT_EQ(window->Parent(), &application);
    // The hidden memos are no children: only the panel is shown.
    ASSERT_EQ(window->ChildCount(), 1);
    TAccessible* panel = window->Child(0);
    ASSERT_EQ(panel, &AccessibleOf(*Form1->Panel1));
    EXPECT_EQ(panel->Role(), TAccessibleRole::Panel);

    struct Expected {
        TControl* control;
        TAccessibleRole role;
        std::string name;
    };
    const std::string labelText = "16進数をASCII文字コードに変換します";
    const Expected children[] = {
        {Form1->Label2, TAccessibleRole::Label, labelText},
        {Form1->MaskEdit1, TAccessibleRole::Entry, labelText},   // named by the label
        {Form1->Button1, TAccessibleRole::PushButton, "↓　　変　換　　↓"},
        {Form1->Edit1, TAccessibleRole::Entry, ""},
    };
    ASSERT_EQ(panel->ChildCount(), static_cast<int>(std::size(children)));
    for (int i = 0; i < panel->ChildCount(); ++i) {
        const Expected& expected = children[i];
        TAccessible* child = panel->Child(i);
        ASSERT_EQ(child, &AccessibleOf(*expected.control)) << i;
        EXPECT_EQ(child->Role(), expected.role) << i;
        EXPECT_EQ(child->Name(), expected.name) << i;
        EXPECT_EQ(child->Parent(), panel) << i;
        EXPECT_EQ(child->IndexInParent(), i);
    }
}

TEST_F(Accessibility, RelatesTheLabelAndTheInputItNames)
{
    TAccessible& label = AccessibleOf(*Form1->Label2);
    // The relation holds both ways: the label points to the input, and the input back to the
    // label.
    EXPECT_EQ(label.Related(TAccessibleRelation::LabelFor), std::vector<TAccessible*>{&Input()});
    EXPECT_EQ(Input().Related(TAccessibleRelation::LabelledBy), std::vector<TAccessible*>{&label});
    EXPECT_TRUE(Output().Related(TAccessibleRelation::LabelledBy).empty());
    EXPECT_TRUE(Button().Related(TAccessibleRelation::LabelFor).empty());
}

TEST_F(Accessibility, GivesEachControlTheStatesOfItsProperties)
{
    // Shown controls are enabled, visible and showing; the text fields add focus and selectable
    // single-line text, and differ only in editable against read-only. The hidden Memo1 is only
    // enabled.
    const TAccessibleStates shown = asEnabled | asVisible | asShowing;
    const TAccessibleStates text = asFocusable | asSingleLine | asSelectableText;
    const std::pair<TAccessible*, TAccessibleStates> expected[] = {
        {&AccessibleOf(*Form1), shown},
        {&AccessibleOf(*Form1->Label2), shown},
        {&Input(), shown | text | asEditable},
        {&Output(), shown | text | asReadOnly},
        {&Button(), shown | asFocusable},
        {&AccessibleOf(*Form1->Memo1), asEnabled},
    };
    for (const auto& [object, states] : expected) {
        EXPECT_EQ(object->States(), states) << object->Name();
    }
}

TEST_F(Accessibility, PlacesEachControlOnTheScreenFromTheWindowsClientArea)
{
    // Screen place is the form's client origin plus the panel's offset plus the input's offset
    // within the panel, with the control's own size.
    const TPoint origin = Form1->ClientOrigin();
    const TRect input = Input().ScreenBounds();
    EXPECT_EQ(input.X, origin.X + Form1->Panel1->Left() + Form1->MaskEdit1->Left());
    EXPECT_EQ(input.Y, origin.Y + Form1->Panel1->Top() + Form1->MaskEdit1->Top());
    EXPECT_EQ(input.W, Form1->MaskEdit1->Width());
    EXPECT_EQ(input.H, Form1->MaskEdit1->Height());
}

TEST_F(Accessibility, ActivatingTheWindowRunsOnActivateAndFocusesItsControl)
{
    int activations = 0;
    int deactivations = 0;
    Form1->OnActivate = [&](TObject*) { ++activations; };
    Form1->OnDeactivate = [&](TObject*) { ++deactivations; };

    // Focus coming from no window into the form activates it once; the later move to the button
    // stays within the form and must not activate it again.
    Screen->FocusMoved(Form1, Form1->MaskEdit1);
    EXPECT_TRUE(Form1->Active());
    EXPECT_EQ(Form1->ActiveControl(), Form1->MaskEdit1);
    EXPECT_NE(Input().States() & asFocused, 0u);
    EXPECT_NE(AccessibleOf(*Form1).States() & asActive, 0u);
    EXPECT_EQ(Listener.Of(TAccessibleEventKind::WindowActivated, AccessibleOf(*Form1)).size(), 1u);

    Screen->FocusMoved(Form1, Form1->Button1);   // Tab: the window stays active
    Screen->FocusMoved(nullptr, nullptr);        // another program's window
    EXPECT_FALSE(Form1->Active());
    EXPECT_EQ(Button().States() & asFocused, 0u);
    EXPECT_EQ(Listener.Of(TAccessibleEventKind::WindowDeactivated, AccessibleOf(*Form1)).size(), 1u);
    EXPECT_EQ(activations, 1);
    EXPECT_EQ(deactivations, 1);

    // The input's focused state must go true on the first move and false when focus left it for
    // the button.
    std::vector<bool> inputFocus;
    for (const TAccessibleEvent& event : Listener.Of(TAccessibleEventKind::StateChanged, Input())) {
        if (event.State == asFocused) {
            inputFocus.push_back(event.Value);
        }
    }
    EXPECT_EQ(inputFocus, (std::vector<bool>{true, false}));
    // The handlers capture locals of this test and the form outlives it, so they are taken off.
    Form1->OnActivate = nullptr;
    Form1->OnDeactivate = nullptr;
}

TEST_F(Accessibility, TypesIntoTheInputByTheMasksRulesAndAnnouncesTheChange)
{
    EXPECT_EQ(Input().Text(), ShownEmptyCells);
    // Typing "4a4B" fills the first two cells; the offsets run 0-1 for "4a", 2 for the colon, 3-4
    // for "4B" and 5 for the next colon, so the caret lands at 6.
    EXPECT_TRUE(Input().SetTextContents("4a4B"));
    EXPECT_EQ(Form1->MaskEdit1->Text(), "4a:4B:  :  :  :  :  :  :  :  :  :  :  ");
    EXPECT_EQ(Input().Text(), "4a:4B:__:__:__:__:__:__:__:__:__:__:__");
    EXPECT_EQ(Input().CaretOffset(), 6);   // past the separator, where the next key goes
    EXPECT_EQ(Fake().Beeps, 0);

    const auto removed = Listener.Of(TAccessibleEventKind::TextRemoved, Input());
    const auto inserted = Listener.Of(TAccessibleEventKind::TextInserted, Input());
    // Only the changed span is reported: "__:__" removed at 0 and "4a:4B" put in its place, not
    // the whole field.
    ASSERT_EQ(removed.size(), 1u);
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(removed[0].Offset, 0);
    EXPECT_EQ(removed[0].Text, "__:__");
    EXPECT_EQ(inserted[0].Offset, 0);
    EXPECT_EQ(inserted[0].Text, "4a:4B");
    const auto moved = Listener.Of(TAccessibleEventKind::CaretMoved, Input());
    ASSERT_FALSE(moved.empty());
    EXPECT_EQ(moved.back().Offset, 6);
}

TEST_F(Accessibility, RefusesWhatTheMaskRefusesWithTheBeepAndNoChange)
{
    Form1->MaskEdit1->SetText("41:  :  :  :  :  :  :  :  :  :  :  :  ");
    Listener.Events.clear();
    // A dash, a space, an underscore and a character outside ASCII: none is a hex digit. Offset 3
    // is the first place of the second cell.
    const std::string refused[] = {"-", " ", "_", "あ"};
    for (const std::string& text : refused) {
        const int beeps = Fake().Beeps;
        EXPECT_FALSE(Input().InsertText(3, text)) << text;
        EXPECT_EQ(Fake().Beeps, beeps + 1) << text;
        EXPECT_EQ(Form1->MaskEdit1->Text(), "41:  :  :  :  :  :  :  :  :  :  :  :  ") << text;
    }
    EXPECT_TRUE(Listener.Of(TAccessibleEventKind::TextInserted, Input()).empty());
}

TEST_F(Accessibility, EditsTheInputAtOffsetsAsTheKeysWould)
{
    Input().SetTextContents("4142");
    // Offset 1 is the "1" of "41", which the "f" replaces rather than pushes on.
    EXPECT_TRUE(Input().InsertText(1, "f"));   // overwrites, as typing does
    EXPECT_EQ(Form1->MaskEdit1->Text(), "4f:42:  :  :  :  :  :  :  :  :  :  :  ");
    // Deleting offsets 3 to 5 blanks the second cell back to spaces and keeps its colon.
    EXPECT_TRUE(Input().DeleteText({3, 5}));
    EXPECT_EQ(Form1->MaskEdit1->Text(), "4f:  :  :  :  :  :  :  :  :  :  :  :  ");
    EXPECT_TRUE(Input().CopyText({0, 2}));
    EXPECT_EQ(Fake().Clipboard, "4f");
    EXPECT_TRUE(Input().SetSelection({0, 5}));
    EXPECT_EQ(Input().Selection().Start, 0);
    EXPECT_EQ(Input().Selection().End, 5);
    EXPECT_TRUE(Input().SetCaretOffset(4));
    EXPECT_EQ(Input().CaretOffset(), 4);
    EXPECT_EQ(Input().Selection().Start, Input().Selection().End);   // the caret's own cell is no selection
}

TEST_F(Accessibility, TheReadOnlyOutputRefusesEveryEditWithTheBeep)
{
    Form1->Edit1->SetText("JK");
    TAccessible& output = Output();
    // Every change to the read-only output must fail, beep once and leave "JK" as it was; copying
    // alone is allowed, and offsets 1 to 2 copy "K".
    const std::pair<const char*, std::function<bool()>> edits[] = {
        {"set", [&] { return output.SetTextContents("x"); }},
        {"insert", [&] { return output.InsertText(0, "x"); }},
        {"delete", [&] { return output.DeleteText({0, 1}); }},
        {"cut", [&] { return output.CutText({0, 1}); }},
        {"paste", [&] { return output.PasteText(0); }},
    };
    for (const auto& [name, edit] : edits) {
        const int beeps = Fake().Beeps;
        EXPECT_FALSE(edit()) << name;
        EXPECT_EQ(Fake().Beeps, beeps + 1) << name;
        EXPECT_EQ(Form1->Edit1->Text(), "JK") << name;
    }
    EXPECT_TRUE(output.CopyText({1, 2}));
    EXPECT_EQ(Fake().Clipboard, "K");
}

TEST_F(Accessibility, AnnouncesTheOutputsNewText)
{
    Output();   // made before the change, as a screen reader has it
    Form1->Edit1->SetText("JK");
    const auto inserted = Listener.Of(TAccessibleEventKind::TextInserted, Output());
    ASSERT_EQ(inserted.size(), 1u);
    EXPECT_EQ(inserted[0].Text, "JK");
    EXPECT_EQ(Output().Text(), "JK");
}

// The output "J■K": ■ is three bytes of UTF-8 and one character.
const std::string WideMiddle = "J■K";

// As a pair, so that EXPECT_EQ can compare and print it.
std::pair<int, int> SelectionOf(const TAccessible& object)
{
    const TTextRange range = object.Selection();
    return {range.Start, range.End};
}

TEST_F(Accessibility, TheOutputsCaretAndSelectionCountCharactersBothWaysAndAreAnnounced)
{
    Output();   // made before the changes, as a screen reader has it
    // The field holds the text in code page 932, while the peer counts UTF-8 bytes: J is one byte
    // and ■ three, so the text ends at byte 5.
    Form1->Edit1->SetText(winapi::Utf8ToCp932(WideMiddle));
    const FakePeerState& peer = *Fake().PeerOf(*Form1->Edit1);
    using Bytes = std::pair<std::size_t, std::size_t>;
    struct Case {
        const char* what;
        std::function<void()> act;
        int caret;
        std::pair<int, int> selection;
        std::optional<Bytes> toldPeer;   // the anchor and the caret
    };
    // The user's bytes 1 to 4 span ■ and become characters 1 to 2. Characters 3 to 0 set backwards
    // give the selection 0 to 3 with the caret at 0, and the peer gets anchor 5 and caret 0. Caret
    // 9 is held at the end, 3. The edit to "J" leaves the caret at 1 within the shorter text. A
    // new text puts it at 0.
    const Case cases[] = {
        {"the user's selection over ■", [] { Form1->Edit1->SelectionMoved(1, 4); }, 2, {1, 2}, std::nullopt},
        {"a selection from the end back", [] { Output().SetSelection({3, 0}); }, 0, {0, 3}, Bytes{5, 0}},
        {"the caret past the end", [] { Output().SetCaretOffset(9); }, 3, {3, 3}, Bytes{5, 5}},
        {"the user's edit before the peer tells the caret", [] { Form1->Edit1->TextEdited("J"); }, 1, {1, 1}, std::nullopt},
        {"a new text", [] { Form1->Edit1->SetText("JK"); }, 0, {0, 0}, Bytes{0, 0}},
    };
    for (const Case& c : cases) {
        Listener.Events.clear();
        c.act();
        EXPECT_EQ(Output().CaretOffset(), c.caret) << c.what;
        EXPECT_EQ(SelectionOf(Output()), c.selection) << c.what;
        if (c.toldPeer) {
            EXPECT_EQ(std::make_pair(peer.Anchor, peer.Caret), *c.toldPeer) << c.what;
        }
        const auto moved = Listener.Of(TAccessibleEventKind::CaretMoved, Output());
        // Each case must give exactly one CaretMoved, carrying the caret's new offset.
        ASSERT_EQ(moved.size(), 1u) << c.what;
        EXPECT_EQ(moved[0].Offset, c.caret) << c.what;
    }
    // Only a selection that is or was there changes.
    EXPECT_EQ(Listener.Of(TAccessibleEventKind::SelectionChanged, Output()).size(), 0u);
    // Bytes 0 to 1 make a selection that is not empty, the first that changes one, so exactly one
    // SelectionChanged follows.
    Form1->Edit1->SelectionMoved(0, 1);
    EXPECT_EQ(Listener.Of(TAccessibleEventKind::SelectionChanged, Output()).size(), 1u);
}

TEST_F(Accessibility, PlacesEachCharacterOfTheOutputWhereItsPeerDrawsIt)
{
    Form1->Edit1->SetText(winapi::Utf8ToCp932(WideMiddle));
    const TRect field = Output().ScreenBounds();
    const int height = Fake().PeerOf(*Form1->Edit1)->Font.PixelHeight;   // the made-up font: ASCII half of it wide
    const int left = field.X + FakeTextOrigin.X;
    const int top = field.Y + FakeTextOrigin.Y;
    struct Case {
        TTextRange range;
        TRect bounds;
    };
    // With the made-up font, J and K are half the height wide and ■ a full height, so the whole
    // text is height/2 + height + height/2 = height * 2 wide; each row is height + 2 tall. An
    // empty range or one past the end gives an empty rectangle.
    const Case cases[] = {
        {{0, 1}, {left, top, height / 2, height + 2}},
        {{1, 2}, {left + height / 2, top, height, height + 2}},
        {{3, 0}, {left, top, height * 2, height + 2}},   // either way round
        {{1, 1}, {}},                                     // empty
        {{2, 4}, {}},                                     // past the end
    };
    for (const Case& c : cases) {
        const TRect bounds = Output().TextBounds(c.range);
        EXPECT_EQ(std::vector<int>({bounds.X, bounds.Y, bounds.W, bounds.H}),
                  std::vector<int>({c.bounds.X, c.bounds.Y, c.bounds.W, c.bounds.H}))
            << c.range.Start << "-" << c.range.End;
    }
    const int middle = top + height / 2;
    EXPECT_EQ(Output().OffsetAtPoint({left, middle}), 0);
    EXPECT_EQ(Output().OffsetAtPoint({left + height / 2, middle}), 1);   // where ■ begins
    // The last pixel of K, at height * 2 - 1 from the left, is still offset 2; one more is past
    // the text.
    EXPECT_EQ(Output().OffsetAtPoint({left + height * 2 - 1, middle}), 2);
    EXPECT_EQ(Output().OffsetAtPoint({left + height * 2, middle}), -1);   // past the text
    EXPECT_EQ(Output().OffsetAtPoint({left, top - 1}), -1);               // above the line
}

TEST_F(Accessibility, TheButtonsClickRunsFromTheLoopNotWithinTheRequest)
{
    Form1->MaskEdit1->SetText("4a:4B:  :  :  :  :  :  :  :  :  :  :  ");
    ASSERT_EQ(Button().ActionCount(), 1);
    EXPECT_EQ(Button().ActionName(0), "click");
    // The click is only queued: the output stays empty until the fake's loop hands out the one
    // pending message. An action index past the only one fails and queues nothing.
    EXPECT_TRUE(Button().DoAction(0));
    EXPECT_EQ(Form1->Edit1->Text(), "");
    ASSERT_EQ(Fake().PendingMessages(), 1);
    Fake().WaitForMessage();
    EXPECT_EQ(Form1->Edit1->Text(), "JK");
    EXPECT_FALSE(Button().DoAction(1));
    EXPECT_EQ(Fake().PendingMessages(), 0);
}

TEST_F(Accessibility, AnnouncesAControlShownHiddenAndGone)
{
    TAccessible& panel = AccessibleOf(*Form1->Panel1);
    Form1->Button1->SetVisible(false);
    // Hiding the third child leaves three; showing it again re-adds it at the same index, 2, where
    // it was removed.
    EXPECT_EQ(panel.ChildCount(), 3);
    Form1->Button1->SetVisible(true);
    const auto removed = Listener.Of(TAccessibleEventKind::ChildRemoved, panel);
    const auto added = Listener.Of(TAccessibleEventKind::ChildAdded, panel);
    ASSERT_EQ(removed.size(), 1u);
    ASSERT_EQ(added.size(), 1u);
    EXPECT_EQ(removed[0].Child, &Button());
    EXPECT_EQ(removed[0].Offset, 2);
    EXPECT_EQ(added[0].Offset, 2);

    // The label's object is taken before the label is deleted, so its Destroyed event can be
    // matched by address afterwards.
    auto* extra = new TLabel(Form1);
    TAccessible* gone = &AccessibleOf(*extra);
    delete extra;
    EXPECT_EQ(Listener.Of(TAccessibleEventKind::Destroyed, *gone).size(), 1u);
}

TEST_F(Accessibility, ShowsAMessageBoxAsAnAlertWithItsTextAndOkWhileItIsShown)
{
    {
        // The box is scoped so that leaving the block frees it, and the checks after the block can
        // see its removal and destruction.
        TMessageForm box("hex2ascii", winapi::Utf8ToCp932("どこか一文字不足"), TMessageBoxIcon::None);
        box.Show();
        TAccessible& application = ApplicationAccessible();
        // While shown, the box is the application's second child, an alert named by its caption,
        // holding its text as a label and an OK button.
        ASSERT_EQ(application.ChildCount(), 2);
        TAccessible* alert = application.Child(1);
        ASSERT_EQ(alert, &AccessibleOf(box));
        EXPECT_EQ(alert->Role(), TAccessibleRole::Alert);
        EXPECT_EQ(alert->Name(), "hex2ascii");
        std::vector<std::pair<TAccessibleRole, std::string>> children;
        for (int i = 0; i < alert->ChildCount(); ++i) {
            children.emplace_back(alert->Child(i)->Role(), alert->Child(i)->Name());
        }
        const std::vector<std::pair<TAccessibleRole, std::string>> expected = {
            {TAccessibleRole::Label, "どこか一文字不足"}, {TAccessibleRole::PushButton, "OK"}};
        EXPECT_EQ(children, expected);
        const auto added = Listener.Of(TAccessibleEventKind::ChildAdded, application);
        ASSERT_EQ(added.size(), 1u);
        EXPECT_EQ(added[0].Child, alert);
        EXPECT_EQ(added[0].Offset, 1);
        box.Close();
    }
    EXPECT_EQ(ApplicationAccessible().ChildCount(), 1);
    EXPECT_EQ(Listener.Of(TAccessibleEventKind::ChildRemoved, ApplicationAccessible()).size(), 1u);
    // The box's destruction is the last thing heard, after the application lost it as a child.
    EXPECT_EQ(Listener.Events.back().Kind, TAccessibleEventKind::Destroyed);
}

} // namespace
