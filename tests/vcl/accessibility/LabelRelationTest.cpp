// Tests of the label relation that a label's FocusControl gives: the control it
// names hears of it (its name and its labelled-by relation), follows a change of
// FocusControl, and forgets a label that goes; a label lets go of a control that
// goes first.
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/accessibility/AccessibilityModel.h"
#include "vcl/controls/Edit.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each test starts from a reset fake toolkit, with one label and two edits on a form, the label
// captioned "Code".
class LabelRelation : public testing::Test {
protected:
    LabelRelation()
    {
        Fake().Reset();
        for (TControl* control : std::vector<TControl*>{Label, First, Second}) {
            control->SetParent(&Form);
        }
        // A control named by the label is expected to take this caption as its accessible name.
        Label->SetCaption("Code");
    }

    static std::vector<TAccessible*> Related(TControl& control, TAccessibleRelation relation)
    {
        return AccessibleOf(control).Related(relation);
    }
    static std::vector<TAccessible*> LabelledBy(TControl& control) { return Related(control, TAccessibleRelation::LabelledBy); }
    static std::vector<TAccessible*> LabelFor(TControl& control) { return Related(control, TAccessibleRelation::LabelFor); }
    // Keeps the order of the controls, so that a relation's list is compared element by element;
    // an empty list gives an empty list.
    static std::vector<TAccessible*> Objects(const std::vector<TControl*>& controls)
    {
        std::vector<TAccessible*> objects;
        for (TControl* control : controls) {
            objects.push_back(&AccessibleOf(*control));
        }
        return objects;
    }

    TForm Form{nullptr};
    // Each control is made with the form as its owner; a test that deletes one sets its pointer to
    // null.
    TLabel* Label = new TLabel(&Form);
    TEdit* First = new TEdit(&Form);
    TEdit* Second = new TEdit(&Form);
};

TEST_F(LabelRelation, NamesTheControlThatItsFocusControlIsAndFollowsEachChange)
{
    enum Target { None, ToFirst, ToSecond };
    struct Step {
        Target target;
        std::string firstName;
        std::string secondName;
    };
    // The steps move the name from First to Second, clear it (both names empty, no relations),
    // then give it back to First, so a relation is seen to return after it was dropped.
    const Step steps[] = {
        {ToFirst, "Code", ""},
        {ToSecond, "", "Code"},
        {None, "", ""},
        {ToFirst, "Code", ""},
    };
    for (const Step& step : steps) {
        // None gives a null FocusControl, which leaves the label naming nothing.
        TEdit* target = step.target == ToFirst ? First : step.target == ToSecond ? Second : nullptr;
        Label->SetFocusControl(target);
        // Streaming the enum prints its number, which marks the failing step.
        EXPECT_EQ(AccessibleOf(*First).Name(), step.firstName) << step.target;
        EXPECT_EQ(AccessibleOf(*Second).Name(), step.secondName) << step.target;
        for (TEdit* edit : {First, Second}) {
            // Only the current target has the label in its labelled-by list; the other edit's list
            // must be empty.
            const std::vector<TControl*> labels = edit == target ? std::vector<TControl*>{Label} : std::vector<TControl*>{};
            EXPECT_EQ(LabelledBy(*edit), Objects(labels)) << step.target;
        }
        const std::vector<TControl*> named = target != nullptr ? std::vector<TControl*>{target} : std::vector<TControl*>{};
        EXPECT_EQ(LabelFor(*Label), Objects(named)) << step.target;
    }
}

TEST_F(LabelRelation, TheFirstOfTwoLabelsNamesTheControlAndTheOtherOnceItGoes)
{
    auto* other = new TLabel(&Form);
    other->SetParent(&Form);
    other->SetCaption("Other");
    Label->SetFocusControl(First);
    other->SetFocusControl(First);
    // With two labels on First, the name comes from Label, the one that named it first, while both
    // are listed in the labelled-by relation.
    EXPECT_EQ(AccessibleOf(*First).Name(), "Code");
    EXPECT_EQ(LabelledBy(*First), Objects({Label, other}));

    delete Label;
    Label = nullptr;
    // Once Label is deleted, the name falls to the remaining label.
    EXPECT_EQ(AccessibleOf(*First).Name(), "Other");
    EXPECT_EQ(LabelledBy(*First), Objects({other}));
    EXPECT_EQ(First->Labels(), std::vector<TControl*>{other});
}

TEST_F(LabelRelation, ALabelLetsGoOfTheControlThatGoesFirst)
{
    Label->SetFocusControl(First);
    delete First;
    First = nullptr;
    // Deleting the named edit clears the label's FocusControl and its label-for relation.
    EXPECT_EQ(Label->FocusControl(), nullptr);
    EXPECT_TRUE(LabelFor(*Label).empty());
    // And it names another without reaching back to the one gone.
    Label->SetFocusControl(Second);
    // The label names Second without touching the deleted edit.
    EXPECT_EQ(AccessibleOf(*Second).Name(), "Code");
}

} // namespace
