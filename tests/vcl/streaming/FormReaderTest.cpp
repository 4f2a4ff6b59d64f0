// Tests of the streaming of forms, with no display: the program's own resource,
// the loading phase (parent fonts, DPI scale, AutoSize), every fault with its line.
#include "tests/CaseName.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Edit.h"
#include "vcl/controls/Form.h"
#include "vcl/streaming/FormReader.h"
#include "vcl/controls/Label.h"
#include "vcl/controls/MaskEdit.h"
#include "vcl/controls/Memo.h"
#include "vcl/controls/Panel.h"
#include "winapi/CodePage.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>

namespace {

// A form with the fields and the handler of the program's main window, and a
// count of the handler's calls.
class TTestForm : public TForm {
public:
    // The form is built with a null owner, so nothing else frees it; each test holds it by value
    // on the stack or as a fixture member.
    TTestForm() : TForm(nullptr) {}

    // Each field starts null, and only the reader fills it, through testFields, when the source
    // names an object of that name. A test that finds a field still null therefore knows the
    // reader never bound it.
    TButton* Button1 = nullptr;
    TMemo* Memo1 = nullptr;
    TMemo* Memo2 = nullptr;
    TMaskEdit* MaskEdit1 = nullptr;
    TLabel* Label2 = nullptr;
    TPanel* Panel1 = nullptr;
    TEdit* Edit1 = nullptr;

    // Counts the call and records the sender. When FreeSender is set, it also deletes the button
    // that raised the click and clears the field. SurvivesAHandlerThatFreesItsSender uses this to
    // check that the click path copes with its sender being freed during the call.
    void Button1Click(TObject* Sender)
    {
        ++Clicks;
        LastSender = Sender;
        if (FreeSender) {
            delete Button1;
            Button1 = nullptr;
        }
    }

    int Clicks = 0;
    TObject* LastSender = nullptr;
    bool FreeSender = false;
};

// Pairs each object name in a form source with the TTestForm member that receives the control.
// FieldOfAnotherClass shows the member's type is checked: Button1 declared as a TMemo is refused
// with "cannot hold a TMemo".
const TPublishedField testFields[] = {
    PublishedField<&TTestForm::Button1>("Button1"),     PublishedField<&TTestForm::Memo1>("Memo1"),
    PublishedField<&TTestForm::Memo2>("Memo2"),         PublishedField<&TTestForm::MaskEdit1>("MaskEdit1"),
    PublishedField<&TTestForm::Label2>("Label2"),       PublishedField<&TTestForm::Panel1>("Panel1"),
    PublishedField<&TTestForm::Edit1>("Edit1"),
};

// Button1Click is the only handler an OnClick can name. UnknownHandler shows that Button2Click is
// refused.
const TPublishedMethod testMethods[] = {
    PublishedMethod("Button1Click", &TTestForm::Button1Click),
};

const TFormClass testClass{"TForm1", testFields, testMethods};

// The form's captions and font names are compared as code page 932 bytes, so each UTF-8 literal is
// converted before comparing.
std::string Cp932(const char* utf8)
{
    return winapi::Utf8ToCp932(utf8);
}

// The source is parsed and read under the name "Test.dfm", which begins every read error message.
// The default of 96 pixels per inch equals smallForm's PixelsPerInch, so no scaling happens unless
// a test passes another resolution.
void Read(TTestForm& form, const std::string& source, int screenPixelsPerInch = 96)
{
    ReadForm(form, testClass, ParseDfm(source, "Test.dfm"), "Test.dfm", screenPixelsPerInch);
}

// The program's form resource, embedded into this test as into the program.
class MainFormResource : public testing::Test {
protected:
    // Each test gets a fresh form read from the embedded resource for a screen of 96 pixels per
    // inch.
    void SetUp() override { ReadFormResource(form_, testClass, 96); }

    TTestForm form_;
};

// The owner and the parent differ. The form owns all seven controls, but four of them sit on
// Panel1 while Panel1, Memo1 and Memo2 sit on the form itself.
TEST_F(MainFormResource, BindsEveryFieldToItsControlWithItsParent)
{
    ASSERT_NE(form_.Panel1, nullptr);
    EXPECT_EQ(form_.Name(), "Form1");
    const struct {
        TControl* control;
        const char* name;
        TWinControl* parent;
    } expected[] = {
        {form_.Button1, "Button1", form_.Panel1}, {form_.Memo1, "Memo1", &form_},
        {form_.Memo2, "Memo2", &form_},           {form_.MaskEdit1, "MaskEdit1", form_.Panel1},
        {form_.Label2, "Label2", form_.Panel1},   {form_.Panel1, "Panel1", &form_},
        {form_.Edit1, "Edit1", form_.Panel1},
    };
    for (const auto& entry : expected) {
        ASSERT_NE(entry.control, nullptr) << entry.name;
        EXPECT_EQ(entry.control->Name(), entry.name);
        EXPECT_EQ(entry.control->Parent(), entry.parent) << entry.name;
        EXPECT_EQ(entry.control->Owner(), &form_) << entry.name;
    }
    // Exactly seven components means the reader created no control beyond the seven bound fields.
    EXPECT_EQ(form_.ComponentCount(), 7);
}

// Memo1 and Memo2 are hidden, and Edit1 alone has a red font.
TEST_F(MainFormResource, HasTheLayoutOfTheMainWindow)
{
    const struct {
        TControl* control;
        int left, top, width, height;
        int fontHeight;
        TColor fontColor;
        bool visible;
    } expected[] = {
        {form_.Panel1, 0, 0, 301, 133, -12, clWindowText, true},
        {form_.Label2, 13, 8, 260, 16, -16, clWindowText, true},
        {form_.MaskEdit1, 4, 28, 289, 25, -17, clWindowText, true},
        {form_.Button1, 60, 60, 177, 25, -12, clWindowText, true},
        {form_.Edit1, 12, 92, 277, 28, -20, clRed, true},
        {form_.Memo1, 312, 4, 65, 129, -12, clWindowText, false},
        {form_.Memo2, 380, 8, 73, 129, -12, clWindowText, false},
    };
    for (const auto& entry : expected) {
        const std::string& name = entry.control->Name();
        EXPECT_EQ(entry.control->Left(), entry.left) << name;
        EXPECT_EQ(entry.control->Top(), entry.top) << name;
        EXPECT_EQ(entry.control->Width(), entry.width) << name;
        EXPECT_EQ(entry.control->Height(), entry.height) << name;
        EXPECT_EQ(entry.control->Font().Height(), entry.fontHeight) << name;
        EXPECT_EQ(entry.control->Font().Color(), entry.fontColor) << name;
        // Every control, including those with a font height of its own, is expected to share one
        // font name and the Shift-JIS charset.
        EXPECT_EQ(entry.control->Font().Name(), Cp932("ＭＳ Ｐゴシック")) << name;
        EXPECT_EQ(entry.control->Font().Charset(), SHIFTJIS_CHARSET) << name;
        EXPECT_EQ(entry.control->Visible(), entry.visible) << name;
    }
}

// AutoSize fits the client area to Panel1, whose 301 x 133 is placed at 0,0. Memo1 would stretch
// the width to 312 + 65 = 377, but it is hidden and so is left out.
TEST_F(MainFormResource, SizesTheFormToItsPanelAtItsDesignedPlace)
{
    EXPECT_EQ(form_.Left(), 318);
    EXPECT_EQ(form_.Top(), 273);
    EXPECT_EQ(form_.ClientWidth(), 301);
    EXPECT_EQ(form_.ClientHeight(), 133);
    EXPECT_TRUE(form_.AutoSize());
    EXPECT_FALSE(form_.Visible());
    EXPECT_EQ(form_.Color(), clBtnFace);
    EXPECT_EQ(form_.Font().Height(), -12);
}

TEST_F(MainFormResource, GivesCaptionsTextsAndSettingsInCodePage932)
{
    EXPECT_EQ(form_.Caption(), Cp932("変換！"));
    EXPECT_EQ(form_.Label2->Caption(), Cp932("16進数をASCII文字コードに変換します"));
    EXPECT_EQ(form_.Button1->Caption(), Cp932("↓\u3000\u3000変\u3000換\u3000\u3000↓"));
    EXPECT_EQ(form_.Panel1->Caption(), "");
    EXPECT_EQ(form_.Panel1->BevelOuter(), bvRaised);
    // Thirteen two-cell groups are joined by twelve colons, which makes MaxLength 13 * 2 + 12 =
    // 38.
    EXPECT_EQ(form_.MaskEdit1->EditMask(), "aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa:aa;1;_");
    EXPECT_EQ(form_.MaskEdit1->MaxLength(), 38);
    EXPECT_EQ(form_.Edit1->Text(), "");
    EXPECT_TRUE(form_.Edit1->ReadOnly());
    EXPECT_EQ(form_.Memo1->ScrollBars(), ssVertical);
    EXPECT_EQ(form_.Memo2->ScrollBars(), ssVertical);
    EXPECT_FALSE(form_.Memo1->WordWrap());
    EXPECT_TRUE(form_.Memo2->WordWrap());
}

// The empty text keeps its literal colons at every third index: 2, 5, ... 35, twelve in all. Each
// of the 26 cells holds a space. Failures report a 1-based position.
TEST_F(MainFormResource, StartsWithEveryCellEmpty)
{
    const std::string text = form_.MaskEdit1->Text();
    ASSERT_EQ(text.size(), 38u);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char expected = i % 3 == 2 ? ':' : ' ';
        EXPECT_EQ(text[i], expected) << "position " << i + 1;
    }
}

// Tab orders count from 0 within each parent: 0 to 2 on Panel1 and 0 to 2 on the form. Label2
// cannot appear here, because the table holds only TWinControl pointers.
TEST_F(MainFormResource, OrdersTheFocusCycleByTabOrder)
{
    const struct {
        TWinControl* control;
        int tabOrder;
    } expected[] = {
        {form_.MaskEdit1, 0}, {form_.Button1, 1}, {form_.Edit1, 2},
        {form_.Memo1, 0},     {form_.Memo2, 1},   {form_.Panel1, 2},
    };
    for (const auto& entry : expected) {
        EXPECT_EQ(entry.control->TabOrder(), entry.tabOrder) << entry.control->Name();
    }
}

// Row r of Memo1 holds the two-digit lowercase hex of 0x20 + r, and Memo2 holds that character.
// Row 0 is "20" and ' '; row 94 is "7e" and '~'. Rows from 95 to 99 lie past Count and are
// expected to read as empty strings rather than fail.
TEST_F(MainFormResource, HoldsTheCodeTableInTheHiddenMemos)
{
    const TStrings& keys = *form_.Memo1->Lines();
    const TStrings& chars = *form_.Memo2->Lines();
    ASSERT_EQ(keys.Count(), 95);
    ASSERT_EQ(chars.Count(), 95);
    for (int row = 0; row < 95; ++row) {
        char key[3];
        // The three-byte buffer holds two hex digits and the terminator.
        std::snprintf(key, sizeof key, "%02x", 0x20 + row);
        EXPECT_EQ(keys.Strings(row), key) << "row " << row;
        EXPECT_EQ(chars.Strings(row), std::string(1, static_cast<char>(0x20 + row))) << "row " << row;
    }
    for (int row = 95; row < 100; ++row) {
        EXPECT_EQ(keys.Strings(row), "") << "row " << row;
        EXPECT_EQ(chars.Strings(row), "") << "row " << row;
    }
}

TEST_F(MainFormResource, RoutesTheButtonsClickToTheFormsHandler)
{
    form_.Button1->Click();
    form_.Button1->Click();
    EXPECT_EQ(form_.Clicks, 2);
    EXPECT_EQ(form_.LastSender, form_.Button1);
}

// The button is kept in a local, because the handler clears the field. It is only compared as a
// pointer afterwards, never dereferenced. Once it is freed, both the form's name lookup and
// Panel1's control list, which falls from four to three, must have dropped it.
TEST_F(MainFormResource, SurvivesAHandlerThatFreesItsSender)
{
    TButton* button = form_.Button1;
    form_.FreeSender = true;
    button->Click();
    EXPECT_EQ(form_.Clicks, 1);
    EXPECT_EQ(form_.LastSender, button);
    EXPECT_EQ(form_.FindComponent("Button1"), nullptr);
    EXPECT_EQ(form_.Panel1->ControlCount(), 3);
}

// A small form in the notation, for the loading phase.
const char* const smallForm = R"(object Form1: TForm1
  Left = 100
  Top = 50
  Width = 400
  Height = 300
  AutoSize = True
  Font.Height = -12
  PixelsPerInch = 96
  object Panel1: TPanel
    Left = 10
    Top = 20
    Width = 200
    Height = 100
    object Label2: TLabel
      Left = 4
      Top = 6
      Caption = 'x'
      Font.Height = -16
    end
  end
  object Memo1: TMemo
    Left = 300
    Top = 4
    Width = 65
    Height = 129
    Visible = False
  end
end
)";

// Panel1 reaches 10 + 200 = 210 across and 20 + 100 = 120 down. The hidden Memo1 would reach 365 x
// 133 but is ignored. The designed Width 400 and Height 300 give way to AutoSize, while Left and
// Top are kept.
TEST(FormLoading, FitsTheClientAreaToTheVisibleControlsOnly)
{
    TTestForm form;
    Read(form, smallForm);
    EXPECT_EQ(form.ClientWidth(), 210);
    EXPECT_EQ(form.ClientHeight(), 120);
    EXPECT_EQ(form.Left(), 100);
    EXPECT_EQ(form.Top(), 50);
}

// Panel1 and Memo1 have no font lines, so they keep ParentFont and follow the form's height from
// -12 to -14. Label2 sets its own -16, which the change leaves alone.
TEST(FormLoading, GivesControlsWithoutAFontOfTheirOwnTheirParentsFont)
{
    TTestForm form;
    Read(form, smallForm);
    EXPECT_TRUE(form.Panel1->ParentFont());
    EXPECT_EQ(form.Panel1->Font().Height(), -12);
    EXPECT_FALSE(form.Label2->ParentFont());
    EXPECT_EQ(form.Label2->Font().Height(), -16);

    form.Font().SetHeight(-14);
    EXPECT_EQ(form.Panel1->Font().Height(), -14);
    EXPECT_EQ(form.Memo1->Font().Height(), -14);
    EXPECT_EQ(form.Label2->Font().Height(), -16);
}

// Values scale by the screen's resolution over 96. At 144 the factor is 1.5, so 10 becomes 15 and
// -16 becomes -24. At 120 it is 1.25, and halves round up: 12.5 becomes 13 and 7.5 becomes 8. The
// fitted width of 263 equals the scaled panel's 13 + 250.
TEST(FormLoading, ScalesGeometryAndFontsToTheScreensResolution)
{
    const struct {
        int pixelsPerInch;
        int clientWidth, clientHeight;
        int panelLeft, panelWidth;
        int labelTop, labelFont;
        int panelFont;
    } cases[] = {
        {96, 210, 120, 10, 200, 6, -16, -12},
        {144, 315, 180, 15, 300, 9, -24, -18},
        {120, 263, 150, 13, 250, 8, -20, -15},
    };
    for (const auto& c : cases) {
        TTestForm form;
        Read(form, smallForm, c.pixelsPerInch);
        EXPECT_EQ(form.ClientWidth(), c.clientWidth) << c.pixelsPerInch;
        EXPECT_EQ(form.ClientHeight(), c.clientHeight) << c.pixelsPerInch;
        EXPECT_EQ(form.Panel1->Left(), c.panelLeft) << c.pixelsPerInch;
        EXPECT_EQ(form.Panel1->Width(), c.panelWidth) << c.pixelsPerInch;
        EXPECT_EQ(form.Label2->Top(), c.labelTop) << c.pixelsPerInch;
        EXPECT_EQ(form.Label2->Font().Height(), c.labelFont) << c.pixelsPerInch;
        EXPECT_EQ(form.Panel1->Font().Height(), c.panelFont) << c.pixelsPerInch;
        EXPECT_EQ(form.Left(), 100) << "the window's place is not scaled";
    }
}

// One refused source, paired with the line its error must name and a fragment its message must
// contain.
struct ReadFault {
    const char* name;
    std::string source;
    int line;
    std::string message;
};

// Only the case name is printed, so failure output names the case rather than dumping its source.
std::ostream& operator<<(std::ostream& out, const ReadFault& fault)
{
    return out << fault.name;
}

// A form whose one button has the properties given, starting at line 3.
std::string ButtonWith(const std::string& properties)
{
    return "object Form1: TForm1\n  object Button1: TButton\n" + properties + "  end\nend\n";
}

class ReadFaults : public testing::TestWithParam<ReadFault> {};

// Passing requires two things: the message must begin exactly with "Test.dfm, line N: ", and it
// must contain the fragment somewhere after that.
TEST_P(ReadFaults, RaiseAReadErrorNamingTheLine)
{
    const ReadFault& fault = GetParam();
    TTestForm form;
    try {
        Read(form, fault.source);
        FAIL() << "no read error";
    } catch (const EReadError& error) {
        const std::string message = error.Message();
        const std::string where = "Test.dfm, line " + std::to_string(fault.line) + ": ";
        EXPECT_EQ(message.substr(0, where.size()), where) << message;
        EXPECT_NE(message.find(fault.message), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, ReadFaults,
    testing::Values(
        ReadFault{"UnknownClass", "object Form1: TForm1\n  object Box1: TCheckBox\n  end\nend\n", 2,
                  "unknown class 'TCheckBox'"},
        ReadFault{"AnotherFormsResource", "object Form2: TForm2\nend\n", 1, "not a TForm1"},
        ReadFault{"UnknownProperty", ButtonWith("    Left = 1\n    Colour = clRed\n"), 4,
                  "unknown property 'Colour' of TButton"},
        ReadFault{"PropertyOfAnotherClass", ButtonWith("    EditMask = 'aa'\n"), 3, "unknown property 'EditMask'"},
        ReadFault{"StringForANumber", ButtonWith("    Left = '12'\n"), 3, "expected an integer"},
        ReadFault{"NumberTooLarge", ButtonWith("    Left = 4294967296\n"), 3, "32 bits"},
        ReadFault{"NegativeSize", ButtonWith("    Width = -1\n"), 3, "cannot be negative"},
        ReadFault{"FontHeightOutOfRange", ButtonWith("    Font.Height = -2147483648\n"), 3, "out of range"},
        ReadFault{"PositionOffTheScreen", ButtonWith("    Left = 40000\n"), 3, "outside the screen's range"},
        ReadFault{"ClientAreaTooLarge", "object Form1: TForm1\n  ClientWidth = 2147483647\nend\n", 2,
                  "larger than a window can be"},
        ReadFault{"FittedClientAreaTooLarge",
                  "object Form1: TForm1\n  AutoSize = True\n  object Button1: TButton\n    Left = 30000\n"
                  "    Width = 30000\n  end\nend\n",
                  1, "larger than a window can be"},
        ReadFault{"NotABoolean", ButtonWith("    Visible = Yes\n"), 3, "True or False"},
        ReadFault{"UnknownColour", ButtonWith("    Color = clPurple\n"), 3, "clBtnFace"},
        ReadFault{"UnknownFontStyle", ButtonWith("    Font.Style = [fsBlink]\n"), 3, "fsBlink"},
        ReadFault{"ListForACaption", ButtonWith("    Caption = ( 'a' 'b' )\n"), 3, "expected a string"},
        ReadFault{"UnknownHandler", ButtonWith("    OnClick = Button2Click\n"), 3, "unknown handler 'Button2Click'"},
        ReadFault{"StringForAHandler", ButtonWith("    OnClick = 'Button1Click'\n"), 3, "expected an identifier"},
        ReadFault{"DuplicateName",
                  "object Form1: TForm1\n  object Edit1: TEdit\n  end\n  object Edit1: TEdit\n  end\nend\n", 4,
                  "duplicate name 'Edit1'"},
        ReadFault{"FieldOfAnotherClass", "object Form1: TForm1\n  object Button1: TMemo\n  end\nend\n", 2,
                  "cannot hold a TMemo"},
        ReadFault{"ControlInsideALabel",
                  "object Form1: TForm1\n  object Label2: TLabel\n    object Edit1: TEdit\n    end\n  end\nend\n", 3,
                  "cannot hold other controls"},
        ReadFault{"ControlInsideAButton",
                  "object Form1: TForm1\n  object Button1: TButton\n    object Edit1: TEdit\n    end\n  end\nend\n", 3,
                  "'Button1' cannot hold other controls"},
        ReadFault{"UnsupportedEditMask",
                  "object Form1: TForm1\n  object MaskEdit1: TMaskEdit\n    EditMask = '999;1;_'\n  end\nend\n", 3,
                  "unsupported edit mask character"},
        ReadFault{"UnknownBevel",
                  "object Form1: TForm1\n  object Panel1: TPanel\n    BevelOuter = bvDeep\n  end\nend\n", 3,
                  "bvRaised"},
        ReadFault{"BadSyntax", ButtonWith("    Left = \n"), 4, "expected a value for 'Left'"}),
    CaseName<ReadFault>);

TEST(ReadFaultCleanup, LeavesNothingBehindButWhatTheFormOwns)
{
    TTestForm form;
    EXPECT_THROW(Read(form, ButtonWith("    Left = 1\n    Colour = clRed\n")), EReadError);
    // The button made before the fault belongs to the form, which frees it.
    ASSERT_EQ(form.ComponentCount(), 1);
    EXPECT_EQ(form.Components(0), form.Button1);
}

} // namespace
