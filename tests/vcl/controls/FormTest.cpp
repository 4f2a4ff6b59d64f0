// Tests of a form built in code over the recording back end: which button the
// dialog keys click, and the active control that is forgotten when it goes.
#include "tests/CaseName.h"
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Edit.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Panel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// A button on parent, owned by the form, that counts its clicks.
TButton* MakeButton(TForm& form, TWinControl& parent, bool isDefault, bool cancel, int& clicks)
{
    auto* button = new TButton(&form);
    button->SetParent(&parent);
    button->SetDefault(isDefault);
    button->SetCancel(cancel);
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    return button;
}

struct DialogKeyCase {
    std::string name;
    TKeyCode key;
    bool defaultHidden;
    bool used;
    int defaultClicks;
    int cancelClicks;
};

void PrintTo(const DialogKeyCase& c, std::ostream* out)
{
    *out << c.name;
}

class DialogKeys : public testing::TestWithParam<DialogKeyCase> {
protected:
    void SetUp() override { Fake().Reset(); }
};

// A panel holds the default button, the form the cancel button: the keys reach
// any button the form owns.
TEST_P(DialogKeys, ClickTheDefaultOrTheCancelButton)
{
    const DialogKeyCase& c = GetParam();
    TForm form(nullptr);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    int defaultClicks = 0;
    int cancelClicks = 0;
    TButton* defaultButton = MakeButton(form, *panel, true, false, defaultClicks);
    MakeButton(form, form, false, true, cancelClicks);
    defaultButton->SetVisible(!c.defaultHidden);

    EXPECT_EQ(form.DialogKey(c.key, 0), c.used);
    EXPECT_EQ(defaultClicks, c.defaultClicks);
    EXPECT_EQ(cancelClicks, c.cancelClicks);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeys,
    testing::Values(DialogKeyCase{"EnterClicksTheDefault", VK_RETURN, false, true, 1, 0},
                    DialogKeyCase{"EscapeClicksTheCancel", VK_ESCAPE, false, true, 0, 1},
                    DialogKeyCase{"EnterWithTheDefaultHidden", VK_RETURN, true, false, 0, 0},
                    DialogKeyCase{"SpaceIsNoDialogKey", VK_SPACE, false, false, 0, 0}),
    CaseName<DialogKeyCase>);

// The control that last had the focus goes, on the form or inside a panel: the
// form no longer names it, while another one stays named.
TEST(ActiveControlOfAForm, IsForgottenWhenItIsDestroyed)
{
    Fake().Reset();
    for (const bool onPanel : {false, true}) {
        TForm form(nullptr);
        auto* panel = new TPanel(&form);
        panel->SetParent(&form);
        TWinControl& parent = onPanel ? static_cast<TWinControl&>(*panel) : form;
        auto* edit = new TEdit(&form);
        edit->SetParent(&parent);
        auto* other = new TEdit(&form);
        other->SetParent(&parent);
        form.SetFocusedControl(edit);
        delete other;
        EXPECT_EQ(form.ActiveControl(), edit) << "on the panel: " << onPanel;
        delete edit;
        EXPECT_EQ(form.ActiveControl(), nullptr) << "on the panel: " << onPanel;
    }
}

} // namespace
