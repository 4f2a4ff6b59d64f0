// A handler may free the control whose event it handles (a button that closes
// and frees its window, a form freed as it is activated): the control runs it
// from a copy of its own, and touches nothing of itself afterwards.
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Form.h"

#include <gtest/gtest.h>

namespace {

TEST(HandlerFreesSender, ButtonClick)
{
    Fake().Reset();
    TForm form(nullptr);
    auto* button = new TButton(&form);
    button->SetParent(&form);
    form.HandleNeeded();
    int clicks = 0;
    button->OnClick = [&clicks](TObject* sender) {
        delete sender;
        ++clicks;   // the handler's own state outlives the button
    };
    button->Click();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(form.ControlCount(), 0);
    EXPECT_EQ(form.ComponentCount(), 0);
    Fake().Reset();
}

TEST(HandlerFreesSender, FormActivation)
{
    Fake().Reset();
    auto* form = new TForm(nullptr);
    form->HandleNeeded();
    int activations = 0;
    form->OnActivate = [&activations](TObject* sender) {
        delete sender;
        ++activations;
    };
    form->WindowActivated(true);
    EXPECT_EQ(activations, 1);
    Fake().Reset();
}

} // namespace
