// What a reader does through the MSAA bridge to the program's main window, over
// the recording back end: the button's default action clicks from the loop, not
// within the call; values go through the fields' rules; the focus is taken; and
// each refusal has its code.
#include "shell/Unit1.h"

#include "tests/vcl/MainFormEnvironment.h"
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/accessibility/AccessibilityModel.h"
#include "vcl/msaa/MsaaObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// GoogleTest takes ownership of the environment and runs its SetUp before any test, so the main
// form is expected to exist by the time each test's SetUp checks Form1.
testing::Environment* const mainFormEnvironment = testing::AddGlobalTestEnvironment(new MainFormEnvironment);

// The masked field's empty text: cells of two blanks between colons. Prefixing "4a" to substr(2)
// fills the first cell ("4a:  :…"), and prefixing "4a:4B" to substr(5) fills the first two
// ("4a:4B:  :…").
const std::string EmptyCells = "  :  :  :  :  :  :  :  :  :  :  :  :  ";

// A VT_I4 variant holding CHILDID_SELF, so each call addresses the control's own object and not
// one of its children.
VARIANT Self()
{
    VARIANT self;
    self.vt = VT_I4;
    self.lVal = CHILDID_SELF;
    return self;
}

// The IAccessible of control, released as the test ends.
class Held {
public:
    // Each Held releases exactly once the reference that Of hands back. Copying is deleted so that
    // a copy cannot release that reference a second time.
    explicit Held(TControl& control) : object_(TMsaaObject::Of(AccessibleOf(control))) {}
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { object_->Release(); }
    TMsaaObject* operator->() const { return object_; }

private:
    TMsaaObject* object_;
};

// The caller keeps ownership of an in BSTR under COM's rules, so the string is freed here after
// the call returns. The temporary Held lives until the end of the full expression, so the object
// is released before SysFreeString runs.
HRESULT PutValue(TControl& control, const wchar_t* text)
{
    BSTR value = SysAllocString(text);
    HRESULT result = Held(control)->put_accValue(Self(), value);
    SysFreeString(value);
    return result;
}

class MsaaActionsTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Reset zeroes the fake's records, such as Beeps and FocusRequests, so each count starts
        // from nothing. The three controls then return to a known state: "4a" in the first cell,
        // Edit1 empty and the button enabled. The table tests call SetUp again for each case.
        Fake().Reset();
        ASSERT_NE(Form1, nullptr) << "the main form was not created";
        Form1->MaskEdit1->SetText("4a" + EmptyCells.substr(2));
        Form1->Edit1->SetText("");
        Form1->Button1->SetEnabled(true);
    }
};

TEST_F(MsaaActionsTest, TheButtonsDefaultActionClicksFromTheLoopNotWithinTheCall)
{
    // With the first two cells holding 4a and 4B, the click is expected to leave "JK" in Edit1.
    // The default action only queues one message and returns S_OK, so Edit1 stays empty until
    // WaitForMessage runs that message.
    Form1->MaskEdit1->SetText("4a:4B" + EmptyCells.substr(5));
    EXPECT_EQ(Held(*Form1->Button1)->accDoDefaultAction(Self()), S_OK);
    EXPECT_EQ(Form1->Edit1->Text(), "");
    ASSERT_EQ(Fake().PendingMessages(), 1);
    Fake().WaitForMessage();
    EXPECT_EQ(Form1->Edit1->Text(), "JK");
}

TEST_F(MsaaActionsTest, AnObjectWithoutAnActionOrADisabledButtonDoesNothing)
{
    // A label has no default action at all and reports DISP_E_MEMBERNOTFOUND. A disabled button
    // reports E_FAIL. Neither call queues a message.
    EXPECT_EQ(Held(*Form1->Label2)->accDoDefaultAction(Self()), DISP_E_MEMBERNOTFOUND);
    Form1->Button1->SetEnabled(false);
    EXPECT_EQ(Held(*Form1->Button1)->accDoDefaultAction(Self()), E_FAIL);
    EXPECT_EQ(Fake().PendingMessages(), 0);
}

TEST_F(MsaaActionsTest, AValueGoesThroughTheFieldsRules)
{
    struct Case {
        TControl* control;
        const wchar_t* value;
        HRESULT result;
        std::string input;   // MaskEdit1's text after
        int beeps;
    };
    // MaskEdit1's text as SetUp leaves it, expected after every refused value and after every call
    // on another control.
    const std::string kept = "4a" + EmptyCells.substr(2);
    const Case cases[] = {
        {Form1->MaskEdit1, L"4a4B", S_OK, "4a:4B" + EmptyCells.substr(5), 0},
        {Form1->MaskEdit1, L"-", E_INVALIDARG, kept, 1},                          // refused by the mask
        {Form1->MaskEdit1, L"\u2603", E_INVALIDARG, kept, 1},                     // not in code page 932
        {Form1->Edit1, L"xx", DISP_E_MEMBERNOTFOUND, kept, 1},                    // read only, as typed into
        {Form1->Button1, L"xx", DISP_E_MEMBERNOTFOUND, kept, 0},                  // holds no text
    };
    // SetUp runs again for each case, so each case starts from the same text and a zero beep
    // count. A value refused by the field costs one beep. A control that holds no text refuses the
    // value without a beep.
    for (const Case& c : cases) {
        SetUp();
        EXPECT_EQ(PutValue(*c.control, c.value), c.result) << c.control->Name();
        EXPECT_EQ(Form1->MaskEdit1->Text(), c.input) << c.control->Name();
        EXPECT_EQ(Form1->Edit1->Text(), "") << c.control->Name();
        EXPECT_EQ(Fake().Beeps, c.beeps) << c.control->Name();
    }
}

TEST_F(MsaaActionsTest, SelectingTakesTheFocusAndNothingElse)
{
    struct Case {
        TControl* control;
        long flags;
        HRESULT result;
    };
    // Only SELFLAG_TAKEFOCUS on its own succeeds, and only on a focusable control. Any taking of
    // selection reports DISP_E_MEMBERNOTFOUND. Adding and removing together, no flag at all, or
    // 0x20 (above every SELFLAG bit) is an invalid argument.
    const Case cases[] = {
        {Form1->Label2, SELFLAG_TAKEFOCUS, DISP_E_MEMBERNOTFOUND},   // takes no focus
        {Form1->Edit1, SELFLAG_TAKESELECTION, DISP_E_MEMBERNOTFOUND},   // nothing to select
        {Form1->Edit1, SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, DISP_E_MEMBERNOTFOUND},
        {Form1->Edit1, SELFLAG_ADDSELECTION | SELFLAG_REMOVESELECTION, E_INVALIDARG},
        {Form1->Edit1, SELFLAG_NONE, E_INVALIDARG},
        {Form1->Edit1, 0x20, E_INVALIDARG},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Held(*c.control)->accSelect(c.flags, Self()), c.result) << c.control->Name() << ' ' << c.flags;
    }
    // None of the refused calls asked the back end for the focus. Only the successful call records
    // Edit1, once.
    EXPECT_TRUE(Fake().FocusRequests.empty());
    EXPECT_EQ(Held(*Form1->Edit1)->accSelect(SELFLAG_TAKEFOCUS, Self()), S_OK);
    EXPECT_EQ(Fake().FocusRequests, std::vector<const TControl*>{Form1->Edit1});
}

}  // namespace
