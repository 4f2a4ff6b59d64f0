// Tests of a paste into a masked field of thirteen two-character cells, through
// the field's own entry (PasteText, which Ctrl+V, the middle click and a drop
// end in) over the recording back end: what goes in, the beep, and what the
// field shows after.
#include "tests/CaseName.h"
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/MaskEdit.h"
#include "vcl/toolkit/Keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::string_view CellsMask = "aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa;1;_";

// The field's text that starts with start, every position after it empty.
std::string Cells(std::string_view start, char separator = ':')
{
    std::string text = "  :  :  :  :  :  :  :  :  :  :  :  :  ";
    std::ranges::replace(text, ':', separator);
    return std::string(start) + text.substr(start.size());
}

const std::string FullOfOnes = "11:11:11:11:11:11:11:11:11:11:11:11:11";
const std::string AllCells = "0102030405060708090a0b0c0d";
const std::string AllCellsField = "01:02:03:04:05:06:07:08:09:0a:0b:0c:0d";

// A form of its own with the field, both with their peers, the time separator
// from the locale's time format.
class MaskEditPaste : public testing::Test {
protected:
    void SetUp() override { Fake().Reset(); }
    void TearDown() override { Fake().Reset(); }

    TMaskEdit& MakeField(std::string timeFormat = "%H:%M:%S")
    {
        Fake().TimeFormat = std::move(timeFormat);
        auto* field = new TMaskEdit(&form_);   // the form owns it
        field->SetParent(&form_);
        field->SetEditMask(std::string(CellsMask));
        form_.HandleNeeded();
        return *field;
    }

    // What the field's peer shows now.
    static const TMaskEditView& Shown(const TMaskEdit& field) { return Fake().PeerOf(field)->View; }

private:
    TForm form_{nullptr};
};

using Step = std::function<void(TMaskEdit&)>;

Step Focus()
{
    return [](TMaskEdit& field) { field.FocusGained(TMaskEditModel::FocusCause::Keyboard); };
}

Step SetText(std::string text)
{
    return [text](TMaskEdit& field) { field.SetText(text); };
}

// The caret at position, nothing selected.
Step CaretAt(int position)
{
    return [position](TMaskEdit& field) { field.Select(position, 0); };
}

Step End()
{
    return [](TMaskEdit& field) { field.KeyDown(VK_END, 0); };
}

struct PasteCase {
    std::string name;
    std::vector<Step> setup;
    std::string pasted;   // UTF-8, as the clipboard gives it
    bool taken;           // false: the field beeps, once
    std::string text;
    int selStart;
    int caret;
    std::string shown = {};   // in UTF-8; none: the text with the blank mark at each empty position
};

void PrintTo(const PasteCase& c, std::ostream* out)
{
    *out << c.name;
}

class PasteCases : public MaskEditPaste, public testing::WithParamInterface<PasteCase> {};

TEST_P(PasteCases, TypeTheAcceptedCharactersAndShowThem)
{
    const PasteCase& c = GetParam();
    TMaskEdit& field = MakeField();
    for (const Step& step : c.setup) {
        step(field);
    }
    field.PasteText(c.pasted);
    EXPECT_EQ(field.Text(), c.text);
    EXPECT_EQ(Fake().Beeps, c.taken ? 0 : 1);
    std::string shown = c.shown.empty() ? c.text : c.shown;
    std::ranges::replace(shown, ' ', '_');
    EXPECT_EQ(Shown(field).Utf8, shown);
    EXPECT_EQ(Shown(field).SelStart, c.selStart);
    EXPECT_EQ(Shown(field).Caret, c.caret);
}

INSTANTIATE_TEST_SUITE_P(
    Cells, PasteCases,
    testing::Values(
        PasteCase{"Spaces", {Focus()}, "48 49 21", true, Cells("48:49:21"), 9, 9},
        PasteCase{"Separators", {Focus()}, "48:49:21", true, Cells("48:49:21"), 9, 9},
        PasteCase{"Plain", {Focus()}, "484921", true, Cells("48:49:21"), 9, 9},
        PasteCase{"LineBreaks", {Focus()}, "48\r\n49\t21\n", true, Cells("48:49:21"), 9, 9},
        PasteCase{"FromTheCaret", {SetText("11:22:33"), CaretAt(4)}, "ab", true, Cells("11:2a:b3"), 7, 7},
        PasteCase{"OverSelection", {SetText(FullOfOnes), Focus()}, "ab", true, Cells("ab"), 3, 3},
        PasteCase{"OtherCharactersSkipped", {Focus()}, "48-49+21", false, Cells("48:49:21"), 9, 9},
        PasteCase{"CodesInCNotation", {Focus()}, "0x48, 0x49, 0x21", true, Cells("48:49:21"), 9, 9},
        PasteCase{"CodesAsEscapes", {Focus()}, "\\x48\\x49", true, Cells("48:49"), 6, 6},
        PasteCase{"CodesFromTheCaret", {SetText("11:22:33"), CaretAt(3)}, "%4a%4B", true, Cells("11:4a:4B"), 9, 9},
        PasteCase{"CodesLeftOver", {CaretAt(36)}, "&#x48;&#x49;", false,
                  "  :  :  :  :  :  :  :  :  :  :  :  :48", 38, 38},
        PasteCase{"CodesIntoAFullField", {End()}, "0x48", false, Cells(""), 38, 38},
        // A full-width digit (U+FF18), which no cell takes.
        PasteCase{"DoubleByteSkipped", {Focus()}, "4\xEF\xBC\x98" "5", false, Cells("45"), 3, 3},
        // Half-width katakana go into a cell as their one byte of code page 932.
        PasteCase{"HalfWidthKatakana", {Focus()}, "\xEF\xBD\xB1\xEF\xBE\x9D", true, Cells("\xB1\xDD"), 3, 3,
                  "\xEF\xBD\xB1\xEF\xBE\x9D:  :  :  :  :  :  :  :  :  :  :  :  "},
        PasteCase{"FillsTheField", {Focus()}, AllCells, true, AllCellsField, 38, 38},
        PasteCase{"LeftOverAtTheEnd", {Focus()}, AllCells + "e", false, AllCellsField, 38, 38},
        PasteCase{"TrailingSpaceAtTheEnd", {Focus()}, AllCells + " ", true, AllCellsField, 38, 38},
        PasteCase{"NothingLeftToFill", {End()}, "1", false, Cells(""), 38, 38},
        // Everything stays selected, the caret at the end.
        PasteCase{"EmptyChangesNothing", {SetText(FullOfOnes), Focus()}, "", true, FullOfOnes, 0, 38}),
    CaseName<PasteCase>);

// Where the locale writes times with '.', the field's separators are '.', and
// a paste passes over them as over ':' elsewhere.
TEST_F(MaskEditPaste, PassesOverTheTimeSeparatorOfTheLocale)
{
    TMaskEdit& field = MakeField("%H.%M.%S");
    field.KeyPress("4");
    field.KeyPress(".");
    field.PasteText("5.6");
    EXPECT_EQ(field.Text(), Cells("4 .56", '.'));
    EXPECT_EQ(Fake().Beeps, 0);
    EXPECT_EQ(Shown(field).Utf8, "4_.56.__.__.__.__.__.__.__.__.__.__.__");
}

} // namespace
