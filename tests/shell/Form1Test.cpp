// The main window built the way the program builds it, through CreateForm, on
// an X server of the test's own: its fields bound to the resource's controls and
// a click converting through them.
#include "shell/Unit1.h"
#include "tests/e2e/harness/VirtualDisplay.h"
#include "vcl/controls/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class Form1Created : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        display_ = std::make_unique<e2e::VirtualDisplay>();
        setenv("DISPLAY", display_->Name().c_str(), 1);
        Application->CreateForm(Form1);
    }

    // The form goes while its X server is still there.
    static void TearDownTestSuite()
    {
        delete Form1;
        Form1 = nullptr;
        display_.reset();
    }

    static inline std::unique_ptr<e2e::VirtualDisplay> display_;
};

TEST_F(Form1Created, BindsEveryFieldToTheControlOfItsName)
{
    ASSERT_NE(Form1, nullptr);
    const std::pair<const char*, TComponent*> fields[] = {
        {"Button1", Form1->Button1}, {"Memo1", Form1->Memo1},   {"Memo2", Form1->Memo2},
        {"MaskEdit1", Form1->MaskEdit1}, {"Label2", Form1->Label2}, {"Panel1", Form1->Panel1},
        {"Edit1", Form1->Edit1},
    };
    for (const auto& [name, field] : fields) {
        EXPECT_NE(field, nullptr) << name;
        EXPECT_EQ(field, Form1->FindComponent(name)) << name;
    }
    EXPECT_EQ(Application->MainForm(), Form1);
}

TEST_F(Form1Created, ConvertsTheTypedCellsOnAClick)
{
    Form1->MaskEdit1->SetText("4a:4B:  :  :  :  :  :  :  :  :  :  :  ");
    Form1->Edit1->SetText("old");
    Form1->Button1->Click();
    EXPECT_EQ(Form1->Edit1->Text(), "JK");
}

} // namespace
