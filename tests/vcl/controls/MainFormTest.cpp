// Tests of the program's main window over the recording back end, with no X
// server: Unit1.dfm built into TForm1 through the application object, as the
// program's entry builds it, then shown as Run shows it. What the peers were
// told, the focus order, and the click that converts the typed cells or shows
// the message box.
#include "shell/Unit1.h"

#include "tests/CaseName.h"
#include "tests/vcl/FakeChecks.h"
#include "tests/vcl/MainFormEnvironment.h"
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/controls/Application.h"
#include "vcl/controls/Image.h"
#include "vcl/controls/Label.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The main window as CreateForm left it, before it was shown.
FakePeerState CreatedWindow;

// The main form is the application's for the whole process: it is created once,
// before every test, and freed after the last one.
testing::Environment* const mainFormEnvironment = testing::AddGlobalTestEnvironment(
    new MainFormEnvironment([] { CreatedWindow = *Fake().PeerOf(*Form1); }));

// The mask edit's text with every cell empty.
const std::string EmptyCells = "  :  :  :  :  :  :  :  :  :  :  :  :  ";

// Form1 lives across all tests, so SetUp resets the fake's recording and puts both fields back:
// every cell empty, and "old" in the output so a test can tell whether a click converted.
class MainForm : public testing::Test {
protected:
    void SetUp() override
    {
        Fake().Reset();
        // An ASSERT in SetUp stops the test before any body dereferences a missing Form1.
        ASSERT_NE(Form1, nullptr) << "the main form was not created";
        Form1->MaskEdit1->SetText(EmptyCells);
        Form1->Edit1->SetText("old");
    }

    // The main window's peer as it is now, shown by Run; CreatedWindow is the copy taken just
    // after CreateForm.
    static const FakePeerState& Window() { return *Fake().PeerOf(*Form1); }
};

// Each published field must be non-null and the very object FindComponent returns for its name;
// the application must own the form and name it its main form.
TEST_F(MainForm, BindsEveryFieldToTheControlOfItsName)
{
    const std::pair<const char*, TComponent*> fields[] = {
        {"Button1", Form1->Button1},     {"Memo1", Form1->Memo1},   {"Memo2", Form1->Memo2},
        {"MaskEdit1", Form1->MaskEdit1}, {"Label2", Form1->Label2}, {"Panel1", Form1->Panel1},
        {"Edit1", Form1->Edit1},
    };
    for (const auto& [name, field] : fields) {
        EXPECT_NE(field, nullptr) << name;
        EXPECT_EQ(field, Form1->FindComponent(name)) << name;
    }
    EXPECT_EQ(Application->MainForm(), Form1);
    EXPECT_EQ(Form1->Owner(), Application);
}

// Reads the snapshot, so Visible is false from before Run. The icon title is the application's
// display title, which differs from the caption.
TEST_F(MainForm, MakesTheWindowHiddenWithTheCaptionInItsTitleBar)
{
    const FakePeerState& created = CreatedWindow;
    EXPECT_EQ(created.Control, Form1);
    EXPECT_FALSE(created.Visible);
    EXPECT_EQ(created.Caption, "変換！");
    EXPECT_EQ(created.IconTitle, Application->DisplayTitle());
    EXPECT_NE(created.IconTitle, created.Caption);
    EXPECT_EQ(Box(created.Bounds), (Rect{318, 273, 301, 133})) << "the designed place, fitted to the panel";
    EXPECT_EQ(Rgb(created.Color), (Colour{240, 240, 240}));
    EXPECT_EQ(created.Font.Name, "ＭＳ Ｐゴシック");
    EXPECT_EQ(created.Font.PixelHeight, 12);
    EXPECT_FALSE(created.Modal);
}

// Once shown, the window takes its class and icon from the application and has no owner; it is the
// only shown window.
TEST_F(MainForm, ShowsTheWindowWithTheApplicationsClassAndIcon)
{
    const FakePeerState& window = Window();
    EXPECT_TRUE(window.Visible);
    EXPECT_EQ(window.WindowClass, Application->DisplayTitle());
    ASSERT_NE(Application->TIconPicture(), nullptr);
    EXPECT_EQ(window.Icon, Application->TIconPicture());
    EXPECT_EQ(window.Caption, "変換！");
    EXPECT_FALSE(window.Modal);
    EXPECT_EQ(window.Owner, nullptr);
    ASSERT_EQ(Fake().ShownWindows().size(), 1u);
    EXPECT_EQ(Fake().ShownWindows().back(), &window);
}

// The state each visible control's peer must hold after the form is shown.
struct ControlLook {
    const char* Name;
    Rect Bounds;      // in the parent's client area
    int FontPixels;
    Colour FontColour;
    std::string Text;
};

TEST_F(MainForm, TellsEachVisibleControlsPeerItsPlaceFontAndText)
{
    // Label2 is sized to its caption in the fake's metrics: 7 ASCII characters
    // of 8 pixels and 14 others of 16 pixels, one line of 16 + 2.
    const ControlLook looks[] = {
        {"Panel1", {0, 0, 301, 133}, 12, {0, 0, 0}, ""},
        {"Label2", {13, 8, 280, 18}, 16, {0, 0, 0}, "16進数をASCII文字コードに変換します"},
        {"MaskEdit1", {4, 28, 289, 25}, 17, {0, 0, 0}, ""},
        {"Button1", {60, 60, 177, 25}, 12, {0, 0, 0}, "↓\u3000\u3000変\u3000換\u3000\u3000↓"},
        {"Edit1", {12, 92, 277, 28}, 20, {255, 0, 0}, "old"},
    };
    // An ASSERT inside this loop returns from the whole test, so a missing control or peer leaves
    // the later rows unchecked.
    for (const ControlLook& look : looks) {
        SCOPED_TRACE(look.Name);
        const auto* control = dynamic_cast<TControl*>(Form1->FindComponent(look.Name));
        ASSERT_NE(control, nullptr);
        const FakePeerState* peer = Fake().PeerOf(*control);
        ASSERT_NE(peer, nullptr);
        EXPECT_EQ(Box(peer->Bounds), look.Bounds);
        EXPECT_EQ(peer->Font.PixelHeight, look.FontPixels);
        EXPECT_EQ(peer->Font.Name, "ＭＳ Ｐゴシック");
        EXPECT_EQ(Rgb(peer->Font.Color), look.FontColour);
        EXPECT_EQ(peer->Text, look.Text);
        EXPECT_TRUE(peer->Visible);
        EXPECT_TRUE(peer->Enabled);
    }
}

// Edit1 is read-only on white, Panel1's bevel is raised, and Label2 does not wrap.
TEST_F(MainForm, MakesTheOutputFieldReadOnlyAndThePanelRaised)
{
    EXPECT_TRUE(Fake().PeerOf(*Form1->Edit1)->ReadOnly);
    EXPECT_EQ(Rgb(Fake().PeerOf(*Form1->Edit1)->Color), (Colour{255, 255, 255}));
    EXPECT_EQ(Fake().PeerOf(*Form1->Panel1)->Bevel, TPeerBevel::Raised);
    EXPECT_FALSE(Fake().PeerOf(*Form1->Label2)->WordWrap);
}

// Text() holds spaces for empty cells, but the view shows blank marks. 13 cells of 2 digits plus
// 12 separators make 38 characters, so the view has 39 boundaries, from 0 to 38.
TEST_F(MainForm, ShowsTheMaskWithBlankMarksAndTheCaretAtTheStart)
{
    const TMaskEditView& view = Fake().PeerOf(*Form1->MaskEdit1)->View;
    EXPECT_EQ(view.Utf8, "__:__:__:__:__:__:__:__:__:__:__:__:__");
    ASSERT_EQ(view.Boundaries.size(), 39u);
    EXPECT_EQ(view.Boundaries.back(), 38u);
    EXPECT_EQ(view.Caret, 0);
}

// The hidden memos get no peer, yet Memo1 still holds its 95 lines from the form resource.
TEST_F(MainForm, NeverGivesTheHiddenMemosAPeer)
{
    EXPECT_EQ(Fake().PeerOf(*Form1->Memo1), nullptr);
    EXPECT_EQ(Fake().PeerOf(*Form1->Memo2), nullptr);
    EXPECT_EQ(Form1->Memo1->Lines()->Count(), 95) << "the table is there all the same";
}

TEST_F(MainForm, HandsThePeersTheirChildrenInTabOrder)
{
    const std::vector<TControlPeer*> panelOrder{
        Fake().PeerPointerOf(*Form1->Label2),    // takes no focus
        Fake().PeerPointerOf(*Form1->MaskEdit1), // TabOrder 0
        Fake().PeerPointerOf(*Form1->Button1),   // 1
        Fake().PeerPointerOf(*Form1->Edit1),     // 2
    };
    EXPECT_EQ(Fake().PeerOf(*Form1->Panel1)->Children, panelOrder);
    // The memos before it in tab order have no peer to hand over.
    EXPECT_EQ(Window().Children, std::vector<TControlPeer*>{Fake().PeerPointerOf(*Form1->Panel1)});
}

// One key stroke into the mask edit: characters typed, or a key pressed.
struct Stroke {
    std::string Typed;
    // Key 0 marks a typed stroke; Send picks KeyPress or KeyDown on this alone.
    TKeyCode Key = 0;
};

// Each character of text typed on its own, as the toolkit hands them over.
std::vector<Stroke> Typing(const std::string& text)
{
    // Splits by byte, so each multibyte UTF-8 character would become several strokes; every text
    // given to it here is ASCII.
    std::vector<Stroke> strokes;
    for (char c : text) {
        strokes.push_back({std::string(1, c)});
    }
    return strokes;
}

// Takes the left list by value and appends to it, so Typing(...) + Press(...) + Typing(...) chains
// in order.
std::vector<Stroke> operator+(std::vector<Stroke> strokes, const std::vector<Stroke>& more)
{
    strokes.insert(strokes.end(), more.begin(), more.end());
    return strokes;
}

std::vector<Stroke> Press(TKeyCode key)
{
    return {Stroke{"", key}};
}

// Feeds MaskEdit1 directly, bypassing focus and the window.
void Send(const std::vector<Stroke>& strokes)
{
    for (const Stroke& stroke : strokes) {
        if (stroke.Key != 0) {
            Form1->MaskEdit1->KeyDown(stroke.Key, 0);
        } else {
            Form1->MaskEdit1->KeyPress(stroke.Typed);
        }
    }
}

struct ConversionCase {
    std::string name;
    std::vector<Stroke> strokes;
    std::string output;   // Edit1's peer, UTF-8
};

void PrintTo(const ConversionCase& c, std::ostream* out)
{
    *out << c.name;
}

// Inherits MainForm's SetUp, so each row starts with empty cells and "old" in the output.
class Conversion : public MainForm, public testing::WithParamInterface<ConversionCase> {};

// A conversion must beep never and leave only the main window shown, unlike a missing-character
// click, which opens a box.
TEST_P(Conversion, FillsTheOutputFieldOnAClick)
{
    Send(GetParam().strokes);
    Form1->Button1->Click();
    EXPECT_EQ(Fake().PeerOf(*Form1->Edit1)->Text, GetParam().output);
    EXPECT_EQ(Fake().Beeps, 0);
    EXPECT_EQ(Fake().ShownWindows().size(), 1u) << "a box was left open";
}

// Each full cell gives one character: "4a4B" gives 0x4a 'J' and 0x4B 'K', digits of either case.
// With no full cell the output is emptied. A backspace drops the 'c' of "4a4c" so "b" replaces it.
// Home then "6" turns "4a" into "6a", 'j'. A cell naming no character, as "zz", comes out as "■".
INSTANTIATE_TEST_SUITE_P(
    TypedCells, Conversion,
    testing::Values(ConversionCase{"TwoCellsInEitherCase", Typing("4a4B"), "JK"},
                    ConversionCase{"EveryCell", Typing("4142434445464748494a4b4c4d"), "ABCDEFGHIJKLM"},
                    ConversionCase{"NoCellClearsTheField", {}, ""},
                    ConversionCase{"SeparatorLeavesACellEmpty", Typing("41:42"), "AB"},
                    ConversionCase{"BackspaceEmptiesTheLastDigit", Typing("4a4c") + Press(VK_BACK) + Typing("b"), "JK"},
                    ConversionCase{"HomeOverwritesTheFirstDigit", Typing("4a") + Press(VK_HOME) + Typing("6"), "j"},
                    ConversionCase{"SpaceAndBackslash", Typing("205c7e"), " \\~"},
                    ConversionCase{"CellNamingNoCharacter", Typing("zz41"), "■A"}),
    CaseName<ConversionCase>);

// A plain function pointer, filled from captureless lambdas in the rows.
struct ClickCase {
    std::string name;
    void (*click)();
    bool converts;
};

void PrintTo(const ClickCase& c, std::ostream* out)
{
    *out << c.name;
}

class ClickWays : public MainForm, public testing::WithParamInterface<ClickCase> {};

// The output reads "JK" if this way of clicking converted, and otherwise still "old" from SetUp.
TEST_P(ClickWays, ConvertOnlyThroughTheButton)
{
    Send(Typing("4a4B"));
    GetParam().click();
    EXPECT_EQ(Fake().PeerOf(*Form1->Edit1)->Text, GetParam().converts ? "JK" : "old");
}

// Enter in the mask edit is reported handled yet converts nothing. The window's DialogKey returns
// false, so Enter reaches no button.
INSTANTIATE_TEST_SUITE_P(
    Keys, ClickWays,
    testing::Values(ClickCase{"MouseClick", [] { Form1->Button1->Click(); }, true},
                    ClickCase{"EnterOnTheButton", [] { EXPECT_TRUE(Form1->Button1->KeyDown(VK_RETURN, 0)); }, true},
                    ClickCase{"SpaceOnTheButton", [] { EXPECT_TRUE(Form1->Button1->KeyDown(VK_SPACE, 0)); }, true},
                    ClickCase{"EnterInTheMaskEditIsSwallowed",
                              [] { EXPECT_TRUE(Form1->MaskEdit1->KeyDown(VK_RETURN, 0)); }, false},
                    // The window has no default button for the key to click.
                    ClickCase{"EnterToTheWindow", [] { EXPECT_FALSE(Form1->DialogKey(VK_RETURN, 0)); }, false}),
    CaseName<ClickCase>);

// Compares each field a refused key must leave untouched: text, boundaries, selection, caret and
// the select-all flag.
bool SameView(const TMaskEditView& a, const TMaskEditView& b)
{
    return a.Utf8 == b.Utf8 && a.Boundaries == b.Boundaries && a.SelStart == b.SelStart &&
           a.SelLength == b.SelLength && a.Caret == b.Caret && a.AllSelected == b.AllSelected;
}

// The strokes in before put the field into a state; refused is then the one character that must be
// turned away.
struct RefusalCase {
    std::string name;
    std::vector<Stroke> before;
    std::string refused;
};

void PrintTo(const RefusalCase& c, std::ostream* out)
{
    *out << c.name;
}

class Refusal : public MainForm, public testing::WithParamInterface<RefusalCase> {};

// Snapshots the view and text after the setup strokes, and checks that these caused no beep, so
// exactly one beep can be pinned on the refused character.
TEST_P(Refusal, BeepsAndChangesNothing)
{
    Send(GetParam().before);
    const TMaskEditView before = Fake().PeerOf(*Form1->MaskEdit1)->View;
    const std::string textBefore = Form1->MaskEdit1->Text();
    ASSERT_EQ(Fake().Beeps, 0);

    // A refused character still counts as handled: KeyPress returns true.
    EXPECT_TRUE(Form1->MaskEdit1->KeyPress(GetParam().refused));

    EXPECT_EQ(Fake().Beeps, 1);
    EXPECT_TRUE(SameView(Fake().PeerOf(*Form1->MaskEdit1)->View, before))
        << "shown: " << Fake().PeerOf(*Form1->MaskEdit1)->View.Utf8 << " caret "
        << Fake().PeerOf(*Form1->MaskEdit1)->View.Caret;
    EXPECT_EQ(Form1->MaskEdit1->Text(), textBefore);
}

// 26 digits fill all 13 cells, so one more digit has nowhere to go. 24 digits fill 12 cells and
// leave the caret in the last cell, where a separator has no next cell to move to.
INSTANTIATE_TEST_SUITE_P(
    Characters, Refusal,
    testing::Values(RefusalCase{"Punctuation", Typing("4"), "!"},
                    RefusalCase{"DoubleByteCharacter", Typing("4"), "あ"},
                    RefusalCase{"NoCodePage932Form", Typing("4"), "😀"},
                    RefusalCase{"DigitIntoAFullField", Typing("41424344454647484950515253"), "4"},
                    RefusalCase{"SeparatorInTheLastCell", Typing("414243444546474849505152"), ":"}),
    CaseName<RefusalCase>);

// Text that an input method commits at once: each character typed in turn.
struct CommitCase {
    std::string name;
    std::string committed;   // UTF-8
    std::string text;        // the field's text after it, code page 932
    int beeps;
};

void PrintTo(const CommitCase& c, std::ostream* out)
{
    *out << c.name;
}

class CommittedText : public MainForm, public testing::WithParamInterface<CommitCase> {};

// The whole commit goes in as one KeyPress; Text() is compared in code page 932.
TEST_P(CommittedText, GoesInCharacterByCharacterWithABeepForEachRefused)
{
    Form1->MaskEdit1->KeyPress(GetParam().committed);
    EXPECT_EQ(Form1->MaskEdit1->Text(), GetParam().text);
    EXPECT_EQ(Fake().Beeps, GetParam().beeps);
}

// Each refused character beeps once and the rest still go in. In "Mixed" the full-width one beeps
// and the two half-width ones give the same first cell as the "HalfWidthKatakana" row. In
// "NoCodePage932Form" both emoji beep and the digit fills half the first cell.
INSTANTIATE_TEST_SUITE_P(
    InputMethod, CommittedText,
    testing::Values(CommitCase{"HalfWidthKatakana", "ｶﾅ", "\xB6\xC5:  :  :  :  :  :  :  :  :  :  :  :  ", 0},
                    CommitCase{"FullWidthOnly", "かな", "  :  :  :  :  :  :  :  :  :  :  :  :  ", 2},
                    CommitCase{"Mixed", "ｶかﾅ", "\xB6\xC5:  :  :  :  :  :  :  :  :  :  :  :  ", 1},
                    CommitCase{"NoCodePage932Form", "😀4😀", "4 :  :  :  :  :  :  :  :  :  :  :  :  ", 2},
                    CommitCase{"LettersAndDigits", "4a", "4a:  :  :  :  :  :  :  :  :  :  :  :  ", 0}),
    CaseName<CommitCase>);

// What a posted message found shown while the program waited in a modal loop.
struct DialogSeen {
    int Windows = 0;
    bool Modal = false;
    TControlPeer* Owner = nullptr;
    std::string Caption;
    std::string Text;
    // Starts true, so the EXPECT_FALSE on it fails as well if the posted callback never ran.
    bool StopSign = true;
};

// The strokes leave some cell with one digit. closingKey is the key the posted callback sends to
// close the box.
struct MissingCase {
    std::string name;
    std::vector<Stroke> strokes;
    TKeyCode closingKey;
};

void PrintTo(const MissingCase& c, std::ostream* out)
{
    *out << c.name;
}

class MissingCharacter : public MainForm, public testing::WithParamInterface<MissingCase> {};

// The click finds a half-filled cell, empties the output and shows a modal box. The posted
// callback runs while that box's loop waits: it records what is shown and closes the box with the
// row's key. The checks after the click then see the drained queue, the box gone, and the main
// window activated once more.
TEST_P(MissingCharacter, ShowsTheMessageBoxOverTheWindowAndConvertsNothing)
{
    Send(GetParam().strokes);
    const int activations = Window().Activations;
    DialogSeen seen;
    Fake().Post([&] {
        const std::vector<const FakePeerState*> shown = Fake().ShownWindows();
        // An ASSERT here returns only from the callback, leaving seen at its defaults for the
        // checks after the click to fail on.
        ASSERT_FALSE(shown.empty());
        seen.Windows = static_cast<int>(shown.size());
        auto* box = dynamic_cast<TForm*>(shown.back()->Control);
        ASSERT_NE(box, nullptr);
        seen.Modal = shown.back()->Modal;
        seen.Owner = shown.back()->Owner;
        seen.Caption = shown.back()->Caption;
        seen.Text = TextOfOnly<TLabel>(*box);
        seen.StopSign = OnlyChild<TImage>(*box) != nullptr;
        EXPECT_TRUE(box->DialogKey(GetParam().closingKey, 0));
    });

    Form1->Button1->Click();

    EXPECT_EQ(Fake().PendingMessages(), 0) << "no modal loop ran";
    EXPECT_EQ(seen.Windows, 2);
    EXPECT_TRUE(seen.Modal);
    EXPECT_EQ(seen.Owner, Fake().PeerPointerOf(*Form1));
    EXPECT_EQ(seen.Caption, Application->DisplayTitle());
    EXPECT_EQ(seen.Text, "どこか一文字不足");
    EXPECT_FALSE(seen.StopSign);
    EXPECT_EQ(Fake().PeerOf(*Form1->Edit1)->Text, "");
    EXPECT_EQ(Form1->Edit1->Text(), "");
    ASSERT_EQ(Fake().ShownWindows().size(), 1u) << "the box is still shown";
    EXPECT_EQ(Fake().ShownWindows().back(), &Window());
    EXPECT_EQ(Window().Activations, activations + 1);
}

// Each row half-fills a different cell: "4a4" the second, "4a" then Home and Delete the first, and
// 24 digits plus "5" the last.
INSTANTIATE_TEST_SUITE_P(
    OneCharacterCells, MissingCharacter,
    testing::Values(MissingCase{"SecondCellHalfTypedClosedWithEnter", Typing("4a4"), VK_RETURN},
                    MissingCase{"FirstCellHalfDeletedClosedWithEscape",
                                Typing("4a") + Press(VK_HOME) + Press(VK_DELETE), VK_ESCAPE},
                    MissingCase{"LastCellHalfTypedClosedWithEnter", Typing("414243444546474849505152") + Typing("5"),
                                VK_RETURN}),
    CaseName<MissingCase>);

} // namespace
