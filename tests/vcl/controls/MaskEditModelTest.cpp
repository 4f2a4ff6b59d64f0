// Tests of the masked edit field's rules on the program's own mask of thirteen
// two-character cells: typing, refusals, separators, deleting, cutting (a paste
// is tested through the field, MaskEditPasteTest).
#include "vcl/controls/MaskEditModel.h"

#include "tests/CaseName.h"
#include "vcl/support/SysUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Thirteen "aa" cells joined by ':' literals give 13 * 2 + 12 = 38 positions, the 38 that
// whole-field selections below expect; MaskEditModelMask reads the ";1" field as saving literals
// and ";_" as the blank mark '_'.
constexpr std::string_view CellsMask = "aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa;1;_";
// Must equal the number of "aa" groups in CellsMask, since Field always builds exactly this many
// cells and every expected text in this file comes from it.
constexpr int CellCount = 13;

// The field's text with the given cells from cell 1 on, each padded with spaces,
// the other cells empty.
std::string Field(std::initializer_list<std::string_view> cells, char separator = ':')
{
    // Each cell starts as two spaces, the form an empty cell takes in Text, which holds a space at
    // every empty position.
    std::vector<std::string> all(CellCount, "  ");
    int index = 0;
    for (std::string_view cell : cells) {
        // Padding with two spaces and keeping the first two makes "4" into "4 " and "" into "  ",
        // so a case names only the characters it types; e.g. {"", "", " x"} fills the third cell
        // with " x".
        all[index++] = (std::string(cell) + "  ").substr(0, 2);
    }
    std::string text;
    for (int i = 0; i < CellCount; ++i) {
        // The separator goes only between cells, so the text is always 38 characters; Field({"4a",
        // "4B"}) gives "4a:4B:  :" and then ten more empty cells.
        text += (i == 0 ? "" : std::string(1, separator)) + all[i];
    }
    return text;
}

// Every case builds a fresh model, so no selection or focus history leaks between cases; ':' as
// the time separator leaves the mask's ':' literals showing as ':'.
TMaskEditModel CellsField()
{
    return TMaskEditModel(CellsMask, ':');
}

using Step = std::function<void(TMaskEditModel&)>;

// Types each byte of keys as one keystroke, each of which must be taken.
Step Type(std::string keys)
{
    // keys is captured by value so the step outlives its argument; each byte is a separate
    // TypeChar call, so multi-byte input cannot go through Type and refusal cases hand their
    // string to TypeChar whole.
    return [keys](TMaskEditModel& model) {
        for (char key : keys) {
            EXPECT_TRUE(model.TypeChar(std::string(1, key))) << "key '" << key << "'";
        }
    };
}

// Keyboard is the default cause; the cases show a keyboard focus selects everything, a Mouse focus
// keeps the caret, and WindowActivated selects everything only on the model's first activation.
Step Focus(TMaskEditModel::FocusCause cause = TMaskEditModel::FocusCause::Keyboard)
{
    return [cause](TMaskEditModel& model) { model.FocusGained(cause); };
}

Step SetText(std::string text)
{
    return [text](TMaskEditModel& model) { model.SetText(text); };
}

Step MoveTo(int position, bool extend = false)
{
    return [=](TMaskEditModel& model) { model.MoveTo(position, extend); };
}

Step Select(int start, int length)
{
    return [=](TMaskEditModel& model) { model.Select(start, length); };
}

// Overload resolution picks by the member's signature: moves that take an extend flag (MoveLeft,
// MoveRight, MoveHome, MoveEnd), with true standing for a held Shift, versus the plain deletes.
Step Call(void (TMaskEditModel::*action)(bool), bool extend = false)
{
    return [=](TMaskEditModel& model) { (model.*action)(extend); };
}

Step Call(void (TMaskEditModel::*action)())
{
    return [=](TMaskEditModel& model) { (model.*action)(); };
}

// The steps run in order on one model; the expected selection is start and length after the last.
// A caret with nothing wider selected reports length 1, its own position, except at 38, past the
// last position, where the length is 0.
struct EditCase {
    const char* name;
    std::vector<Step> steps;
    std::string text;
    int selStart;
    int selLength;
};

class EditingTest : public testing::TestWithParam<EditCase> {};

// Text is checked before the selection, so a failed edit shows first as a wrong text rather than
// as a selection mismatch.
TEST_P(EditingTest, GivesTextAndSelection)
{
    TMaskEditModel model = CellsField();
    for (const Step& step : GetParam().steps) {
        step(model);
    }
    EXPECT_EQ(model.Text(), GetParam().text);
    EXPECT_EQ(model.SelStart(), GetParam().selStart);
    EXPECT_EQ(model.SelLength(), GetParam().selLength);
}

// Every position filled, so a replaced or emptied position shows up in the expected text as a
// space instead of a '1'.
const std::string FullOfOnes = Field({"11", "11", "11", "11", "11", "11", "11", "11", "11", "11", "11", "11", "11"});

// Traced: in TypingPassesOverSeparators '4' and 'a' fill positions 0 and 1, the caret passes the
// literal at 2, '4' and 'B' fill 3 and 4, and it rests on 6 with length 1.
// ShiftLeftSelectsBackwards moves from 6 to 5 to 4, giving start 4 and length 2;
// ShiftEndSelectsToTheEnd spans 30 to 38, length 8. TypingFillsToTheEnd fills all 26 cell
// positions and leaves the caret at 38 with length 0.
INSTANTIATE_TEST_SUITE_P(
    Cells, EditingTest,
    testing::Values(
        EditCase{"FocusSelectsEverything", {SetText(FullOfOnes), Focus()}, FullOfOnes, 0, 38},
        EditCase{"FirstKeyAfterFocusReplacesAll", {SetText(FullOfOnes), Focus(), Type("4")}, Field({"4"}), 1, 1},
        EditCase{"TypingPassesOverSeparators", {Focus(), Type("4a4B")}, Field({"4a", "4B"}), 6, 1},
        EditCase{"SeparatorLeavesOneCharacterCell", {Focus(), Type("4:5")}, Field({"4", "5"}), 4, 1},
        EditCase{"SeparatorAtCellStartSkipsCell", {Focus(), Type(":")}, Field({}), 3, 1},
        EditCase{"SeparatorOnLiteralMovesPastIt", {MoveTo(2), Type(":")}, Field({}), 3, 1},
        EditCase{"SeparatorKeepsRestOfCell", {SetText("12:34"), MoveTo(0), Type(":")}, Field({"12", "34"}), 3, 1},
        EditCase{"ArrowToSecondPosition", {Focus(), Call(&TMaskEditModel::MoveLeft), Call(&TMaskEditModel::MoveRight), Type("4")},
                 Field({" 4"}), 3, 1},
        EditCase{"ClickIntoSecondPosition", {MoveTo(7), Type("x")}, Field({"", "", " x"}), 9, 1},
        EditCase{"TypingOnLiteralWritesAfterIt", {MoveTo(5), Type("7")}, Field({"", "", "7"}), 7, 1},
        EditCase{"TypingOverSelectionEmptiesIt", {SetText(FullOfOnes), Select(1, 4), Type("z")},
                 "1z:  :" + FullOfOnes.substr(6), 3, 1},
        EditCase{"TypingFillsToTheEnd", {Type("abcdefghijklmnopqrstuvwxyz")},
                 Field({"ab", "cd", "ef", "gh", "ij", "kl", "mn", "op", "qr", "st", "uv", "wx", "yz"}), 38, 0},
        EditCase{"DeleteEmptiesCaretPosition", {SetText("12:34"), MoveTo(1), Call(&TMaskEditModel::DeleteForward)},
                 Field({"1", "34"}), 1, 1},
        EditCase{"DeleteOnLiteralChangesNothing", {SetText("12:34"), MoveTo(2), Call(&TMaskEditModel::DeleteForward)},
                 Field({"12", "34"}), 2, 0},
        EditCase{"BackspaceEmptiesPositionBefore", {Type("123"), Call(&TMaskEditModel::DeleteBackward)},
                 Field({"12"}), 3, 1},
        EditCase{"BackspaceSkipsLiteral", {Type("12"), Call(&TMaskEditModel::DeleteBackward)}, Field({"1"}), 1, 1},
        EditCase{"BackspaceAtStartChangesNothing", {SetText("12"), Call(&TMaskEditModel::DeleteBackward)},
                 Field({"12"}), 0, 1},
        EditCase{"DeleteEmptiesSelection", {SetText("12:34:56"), Select(1, 5), Call(&TMaskEditModel::DeleteForward)},
                 Field({"1", "", "56"}), 1, 1},
        EditCase{"BackspaceEmptiesSelection", {SetText("12:34:56"), Focus(), Call(&TMaskEditModel::DeleteBackward)},
                 Field({}), 0, 1},
        EditCase{"ShiftArrowsSelect", {MoveTo(3), Call(&TMaskEditModel::MoveRight, true), Call(&TMaskEditModel::MoveRight, true)},
                 Field({}), 3, 2},
        EditCase{"ShiftLeftSelectsBackwards", {MoveTo(6), Call(&TMaskEditModel::MoveLeft, true), Call(&TMaskEditModel::MoveLeft, true)},
                 Field({}), 4, 2},
        EditCase{"ArrowCollapsesSelectionToItsEnd", {Select(3, 4), Call(&TMaskEditModel::MoveRight)}, Field({}), 7, 1},
        EditCase{"ArrowCollapsesSelectionToItsStart", {Select(3, 4), Call(&TMaskEditModel::MoveLeft)}, Field({}), 3, 1},
        EditCase{"ShiftEndSelectsToTheEnd", {MoveTo(30), Call(&TMaskEditModel::MoveEnd, true)}, Field({}), 30, 8},
        EditCase{"ShiftHomeSelectsToTheStart", {MoveTo(4), Call(&TMaskEditModel::MoveHome, true)}, Field({}), 0, 4},
        EditCase{"MouseDragSelects", {MoveTo(10), MoveTo(4, true)}, Field({}), 4, 6},
        EditCase{"MouseFocusKeepsCaret", {MoveTo(4), Focus(TMaskEditModel::FocusCause::Mouse)}, Field({}), 4, 1},
        EditCase{"FirstActivationSelectsEverything",
                 {SetText(FullOfOnes), Focus(TMaskEditModel::FocusCause::WindowActivated)}, FullOfOnes, 0, 38},
        EditCase{"ReturnToTheWindowKeepsCaret",
                 {Focus(TMaskEditModel::FocusCause::WindowActivated), Type("4a4"),
                  Focus(TMaskEditModel::FocusCause::WindowActivated), Type("B")},
                 Field({"4a", "4B"}), 6, 1},
        EditCase{"ReturnToTheWindowKeepsSelection",
                 {Focus(), Type("4a4B"), Select(1, 3), Focus(TMaskEditModel::FocusCause::WindowActivated)},
                 Field({"4a", "4B"}), 1, 3},
        EditCase{"TabAfterAReturnSelectsEverything",
                 {Focus(), Type("4a"), Focus(TMaskEditModel::FocusCause::WindowActivated), Focus()},
                 Field({"4a"}), 0, 38},
        EditCase{"PositionsAreClamped", {Select(-5, 100)}, Field({}), 0, 38},
        EditCase{"ClickPastTheEnd", {MoveTo(1000)}, Field({}), 38, 0},
        EditCase{"SetTextPutsCaretAtStart", {Type("1234"), SetText("ab")}, Field({"ab"}), 0, 1}),
    CaseName<EditCase>);

// A character the field does not take leaves text and selection as they were.
struct RefusalCase {
    // setup brings the model to a state before the refused character; the character goes to
    // TypeChar in one call, so the empty string and two-byte strings reach it as they are.
    const char* name;
    std::vector<Step> setup;
    std::string character;
};

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusalTest, ChangesNothing)
{
    TMaskEditModel model = CellsField();
    for (const Step& step : GetParam().setup) {
        step(model);
    }
    // The snapshot is taken after setup, so only the refused keystroke is checked; OverSelection
    // shows that a refusal keeps even a whole-field selection.
    const std::string textBefore = model.Text();
    const int startBefore = model.SelStart();
    const int lengthBefore = model.SelLength();

    EXPECT_FALSE(model.TypeChar(GetParam().character));
    EXPECT_EQ(model.Text(), textBefore);
    EXPECT_EQ(model.SelStart(), startBefore);
    EXPECT_EQ(model.SelLength(), lengthBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, RefusalTest,
    testing::Values(
        RefusalCase{"Space", {Type("4")}, " "},
        RefusalCase{"BlankMark", {Type("4")}, "_"},
        RefusalCase{"Minus", {Type("4")}, "-"},
        RefusalCase{"Tab", {Type("4")}, "\t"},
        RefusalCase{"Delete", {Type("4")}, "\x7f"},
        RefusalCase{"NulByte", {Type("4")}, std::string(1, '\0')},
        RefusalCase{"Empty", {Type("4")}, ""},
        RefusalCase{"TwoCharacters", {Type("4")}, "ab"},
        RefusalCase{"HalfWidthFullStop", {Type("4")}, "\xA1"},
        RefusalCase{"HalfWidthMiddleDot", {Type("4")}, "\xA5"},
        RefusalCase{"LoneLeadByte", {Type("4")}, "\x82"},
        RefusalCase{"FullWidthA", {Type("4")}, "\x82\x60"},
        RefusalCase{"KanjiWithBackslashTrail", {Type("4")}, "\x95\x5C"},
        RefusalCase{"OverSelection", {SetText(FullOfOnes), Focus()}, "-"},
        RefusalCase{"AtTheEnd", {Call(&TMaskEditModel::MoveEnd)}, "a"},
        RefusalCase{"SeparatorInLastCell", {MoveTo(36)}, ":"},
        RefusalCase{"SeparatorAtTheEnd", {Call(&TMaskEditModel::MoveEnd)}, ":"}),
    CaseName<RefusalCase>);

// Each character a cell takes enters the text as its one byte, case kept.
struct AcceptedCase {
    // One string per case, typed after a keyboard focus, which selects everything, so it replaces
    // the whole text and lands in position 0.
    const char* name;
    std::string character;
};

class AcceptedCharTest : public testing::TestWithParam<AcceptedCase> {};

TEST_P(AcceptedCharTest, EntersAsItsByte)
{
    TMaskEditModel model = CellsField();
    model.FocusGained(TMaskEditModel::FocusCause::Keyboard);
    ASSERT_TRUE(model.TypeChar(GetParam().character));
    // Field pads the character to two positions, so this also requires every other position to
    // stay empty.
    EXPECT_EQ(model.Text(), Field({GetParam().character}));
    EXPECT_EQ(model.SelStart(), 1);
}

INSTANTIATE_TEST_SUITE_P(Cells, AcceptedCharTest,
                         testing::Values(AcceptedCase{"CapitalA", "A"}, AcceptedCase{"CapitalZ", "Z"},
                                         AcceptedCase{"SmallA", "a"}, AcceptedCase{"SmallZ", "z"},
                                         AcceptedCase{"Digit0", "0"}, AcceptedCase{"Digit9", "9"},
                                         AcceptedCase{"HalfWidthWo", "\xA6"}, AcceptedCase{"HalfWidthA", "\xB1"},
                                         AcceptedCase{"HalfWidthN", "\xDD"},
                                         AcceptedCase{"HalfWidthSemiVoicedMark", "\xDF"}),
                         CaseName<AcceptedCase>);

// Selecting 1 for 3 in "12:34:56" covers "2:3", literal included; the literal stays in the text
// and only the two cell positions become spaces, giving "1 : 4:56" with the caret back at 1.
TEST(MaskEditModelCut, ReturnsSelectionAndEmptiesIt)
{
    TMaskEditModel model = CellsField();
    model.SetText("12:34:56");
    model.Select(1, 3);
    EXPECT_EQ(model.Cut(), "2:3");
    EXPECT_EQ(model.Text(), Field({"1", " 4", "56"}));
    EXPECT_EQ(model.SelStart(), 1);
}

// With only the caret at 3, SelText is the one position under it, so Cut takes and empties that
// position alone.
TEST(MaskEditModelCut, TakesCurrentPositionWithoutWiderSelection)
{
    TMaskEditModel model = CellsField();
    model.SetText("12:34");
    model.MoveTo(3, false);
    EXPECT_EQ(model.SelText(), "3");
    EXPECT_EQ(model.Cut(), "3");
    EXPECT_EQ(model.Text(), Field({"12", " 4"}));
}

// The text holds a space at each empty position, whatever came in; the display
// shows the blank mark there.
struct SetTextCase {
    // given is passed to SetText as is; text is the 38-character result.
    const char* name;
    std::string given;
    std::string text;
};

class SetTextTest : public testing::TestWithParam<SetTextCase> {};

TEST_P(SetTextTest, KeepsOnlyAcceptedBytes)
{
    TMaskEditModel model = CellsField();
    model.SetText(GetParam().given);
    EXPECT_EQ(model.Text(), GetParam().text);
    // The blank mark never reaches Text, even when given contains it; it appears only in
    // DisplayText.
    EXPECT_EQ(model.Text().find('_'), std::string::npos);
}

// Characters land position by position: in LiteralsStayInPlace '3' and '6' fall on the literal
// positions 2 and 5 and are dropped, giving "12:45:78". In PunctuationDropped '.' at position 1
// and '-' at position 4 are not accepted and leave spaces, giving "4 :a ".
INSTANTIATE_TEST_SUITE_P(
    Cells, SetTextTest,
    testing::Values(
        SetTextCase{"InitialText", "  :  :  :  :  :  :  :  :  :  :  :  :  ", Field({})},
        SetTextCase{"BlankMarks", "4_:__:_B", Field({"4", "", " B"})},
        SetTextCase{"WholeDisplayText", "__:__:__:__:__:__:__:__:__:__:__:__:__", Field({})},
        SetTextCase{"LiteralsStayInPlace", "12345678", Field({"12", "45", "78"})},
        SetTextCase{"DoubleByteCharacterEmptiesBoth", "\x83\x41:bc", Field({"", "bc"})},
        SetTextCase{"TooLongIsCut", FullOfOnes + "99", FullOfOnes},
        SetTextCase{"PunctuationDropped", "4.:a-", Field({"4", "a"})}),
    CaseName<SetTextCase>);

// SetText keeps a space as an empty position, so "4 : B" shows as "4_:_B" while Text keeps the
// spaces.
TEST(MaskEditModelDisplay, ShowsBlankMarkAtEmptyPositions)
{
    TMaskEditModel model = CellsField();
    EXPECT_EQ(model.DisplayText(), "__:__:__:__:__:__:__:__:__:__:__:__:__");
    model.SetText("4 : B");
    EXPECT_EQ(model.DisplayText(), "4_:_B:__:__:__:__:__:__:__:__:__:__:__");
    EXPECT_EQ(model.Text(), Field({"4", " B"}));
}

// Literals sit at every third position, 2, 5, ... 35, twelve in all, leaving 26 character
// positions.
TEST(MaskEditModelMask, CellsMaskHasThirtyEightPositions)
{
    const TMaskEditModel model = CellsField();
    EXPECT_EQ(model.Length(), 38);
    EXPECT_EQ(model.Text(), Field({}));
    EXPECT_TRUE(model.SavesLiterals());
    EXPECT_EQ(model.BlankMark(), '_');
    for (int p = 0; p < model.Length(); ++p) {
        EXPECT_EQ(model.IsLiteral(p), p % 3 == 2) << "position " << p;
    }
}

// With '.' as separator the mask's ':' becomes '.', typing '.' jumps as the separator does, and
// ':' is refused, so only '4' enters.
TEST(MaskEditModelMask, TimeSeparatorStandsForColon)
{
    TMaskEditModel model(CellsMask, '.');
    EXPECT_EQ(model.Text(), Field({}, '.'));
    EXPECT_TRUE(model.TypeChar("4"));
    EXPECT_TRUE(model.TypeChar("."));
    EXPECT_FALSE(model.TypeChar(":"));
    EXPECT_EQ(model.Text(), Field({"4"}, '.'));
}

// The fields after ';' are saving literals (0 or 1) and the blank mark; TwoCharacters shows a mask
// without them still saves literals and uses '_'.
struct MaskCase {
    const char* name;
    const char* mask;
    std::string text;
    std::string display;
    bool savesLiterals;
};

class ValidMaskTest : public testing::TestWithParam<MaskCase> {};

// '.' as separator lets ColonIsTheTimeSeparator show an unescaped ':' becoming '.', while an
// escaped ':' stays ':'.
TEST_P(ValidMaskTest, GivesPositions)
{
    const TMaskEditModel model(GetParam().mask, '.');
    EXPECT_EQ(model.Text(), GetParam().text);
    EXPECT_EQ(model.DisplayText(), GetParam().display);
    EXPECT_EQ(model.SavesLiterals(), GetParam().savesLiterals);
}

// In LiteralsNotSavedAndStarBlank the ";0" field makes SavesLiterals false, yet Text still holds
// the '-' literal, and '*' replaces '_' in the display.
INSTANTIATE_TEST_SUITE_P(
    Masks, ValidMaskTest,
    testing::Values(MaskCase{"TwoCharacters", "aa", "  ", "__", true},
                    MaskCase{"ColonIsTheTimeSeparator", "a:a", " . ", "_._", true},
                    MaskCase{"EscapedCharactersAreLiterals", "a\\:a\\A", " : A", "_:_A", true},
                    MaskCase{"LiteralsNotSavedAndStarBlank", "aa-aa;0;*", "  -  ", "**-**", false},
                    MaskCase{"EscapedSemicolon", "a\\;a;1", " ; ", "_;_", true},
                    MaskCase{"DoubleByteLiteralWithBackslashTrail", "a\x95\x5C" "a", " \x95\x5C ", "_\x95\x5C_", true},
                    MaskCase{"SpaceAsBlankMark", "(a) a;1; ", "( )  ", "( )  ", true}),
    CaseName<MaskCase>);

// message need only appear inside the thrown Message; positions in it count from 1, so the first
// 'L' of "aa:LL" is reported at 4.
struct InvalidMaskCase {
    const char* name;
    std::string mask;
    std::string message;
};

class InvalidMaskTest : public testing::TestWithParam<InvalidMaskCase> {};

// FAIL returns from the test without throwing, so the catch sees only what the constructor throws;
// an exception of another type escapes the catch and gtest reports it as an error.
TEST_P(InvalidMaskTest, RaisesException)
{
    try {
        TMaskEditModel model(GetParam().mask, ':');
        FAIL() << "no exception for mask \"" << GetParam().mask << "\"";
    } catch (const Exception& error) {
        EXPECT_NE(error.Message().find(GetParam().message), std::string::npos) << error.Message();
    }
}

// Only 'a' and literals are taken as mask characters; every other mask letter here throws, and
// OnlyFields shows that fields after ';' add no positions.
INSTANTIATE_TEST_SUITE_P(
    Masks, InvalidMaskTest,
    testing::Values(
        InvalidMaskCase{"CapitalA", "A", "unsupported edit mask character \"A\" at position 1"},
        InvalidMaskCase{"CapitalLAfterALiteral", "aa:LL", "unsupported edit mask character \"L\" at position 4"},
        InvalidMaskCase{"SmallL", "l", "unsupported edit mask character \"l\""},
        InvalidMaskCase{"Zero", "00", "unsupported edit mask character \"0\""},
        InvalidMaskCase{"Nine", "99", "unsupported edit mask character \"9\""},
        InvalidMaskCase{"Hash", "##", "unsupported edit mask character \"#\""},
        InvalidMaskCase{"CapitalC", "CC", "unsupported edit mask character \"C\""},
        InvalidMaskCase{"SmallC", "cc", "unsupported edit mask character \"c\""},
        InvalidMaskCase{"GreaterThan", ">aa", "unsupported edit mask character \">\""},
        InvalidMaskCase{"LessThan", "<aa", "unsupported edit mask character \"<\""},
        InvalidMaskCase{"Exclamation", "!aa", "unsupported edit mask character \"!\""},
        InvalidMaskCase{"Slash", "aa/aa", "unsupported edit mask character \"/\""},
        InvalidMaskCase{"Underscore", "aa_aa", "unsupported edit mask character \"_\""},
        InvalidMaskCase{"BackslashAtTheEnd", "aa\\", "unfinished \"\\\" at the end"},
        InvalidMaskCase{"DoubleByteCutOff", "aa\x95", "double-byte character cut off"},
        InvalidMaskCase{"Empty", "", "no positions"},
        InvalidMaskCase{"OnlyFields", ";1;_", "no positions"},
        InvalidMaskCase{"SaveFieldTwo", "aa;2", "is not 0 or 1"},
        InvalidMaskCase{"SaveFieldEmpty", "aa;;_", "is not 0 or 1"},
        InvalidMaskCase{"BlankMarkMissing", "aa;1;", "blank mark"},
        InvalidMaskCase{"TwoBlankMarks", "aa;1;__", "blank mark"},
        InvalidMaskCase{"ExtraField", "aa;1;_;x", "blank mark"},
        InvalidMaskCase{"DoubleByteBlankMark", "aa;1;\x82", "blank mark"}),
    CaseName<InvalidMaskCase>);

// EXPECT_THROW wraps only the constructor, so the separator is checked when the model is made, not
// on a later keystroke.
TEST(MaskEditModelMask, RefusesDoubleByteTimeSeparator)
{
    EXPECT_THROW(TMaskEditModel(CellsMask, '\x81'), Exception);
}

} // namespace
