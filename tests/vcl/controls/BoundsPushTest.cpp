// What the peers are told of the controls' bounds, counted over the recording
// back end: each change once, to the peers of the controls whose bounds it
// changed, a form's as its place on the screen and its client size.
#include "shell/Unit1.h"

#include "tests/CaseName.h"
#include "tests/vcl/FakeChecks.h"
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Panel.h"
#include "vcl/streaming/FormReader.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Push = std::pair<const TControl*, Rect>;

std::vector<Push> Pushed()
{
    std::vector<Push> pushes;
    for (const auto& [control, bounds] : Fake().BoundsPushed) {
        pushes.emplace_back(control, Box(bounds));
    }
    return pushes;
}

// A form built in code, 320 x 240 inside, with a panel that holds a button.
struct SmallForm {
    SmallForm()
    {
        panel->SetParent(&form);
        panel->SetBounds(8, 8, 200, 100);
        button->SetParent(panel);
        button->SetBounds(10, 20, 75, 25);
        form.HandleNeeded();
        Fake().BoundsPushed.clear();
    }

    TForm form{nullptr};
    TPanel* panel = new TPanel(&form);
    TButton* button = new TButton(&form);
};

struct ChangeCase {
    std::string name;
    std::function<void(SmallForm&)> change;
    std::function<std::vector<Push>(const SmallForm&)> pushes;
};

void PrintTo(const ChangeCase& c, std::ostream* out)
{
    *out << c.name;
}

class OneChange : public testing::TestWithParam<ChangeCase> {
protected:
    void SetUp() override { Fake().Reset(); }
    void TearDown() override { Fake().Reset(); }
};

TEST_P(OneChange, IsPushedOnceToThePeersOfWhatItChanged)
{
    SmallForm small;
    GetParam().change(small);
    EXPECT_EQ(Pushed(), GetParam().pushes(small));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, OneChange,
    testing::Values(
        ChangeCase{"ClientWidth", [](SmallForm& s) { s.form.SetClientWidth(400); },
                   [](const SmallForm& s) { return std::vector<Push>{{&s.form, {0, 0, 400, 240}}}; }},
        ChangeCase{"ClientHeight", [](SmallForm& s) { s.form.SetClientHeight(300); },
                   [](const SmallForm& s) { return std::vector<Push>{{&s.form, {0, 0, 320, 300}}}; }},
        // Width and Height count the frame where the form was designed: 8 and 27 pixels.
        ChangeCase{"FormBounds", [](SmallForm& s) { s.form.SetBounds(30, 40, 408, 327); },
                   [](const SmallForm& s) { return std::vector<Push>{{&s.form, {30, 40, 400, 300}}}; }},
        // Placed again as it is, for the user may have moved the window.
        ChangeCase{"FormBoundsAsTheyAre", [](SmallForm& s) { s.form.SetBounds(0, 0, 328, 267); },
                   [](const SmallForm& s) { return std::vector<Push>{{&s.form, {0, 0, 320, 240}}}; }},
        ChangeCase{"PanelMoved", [](SmallForm& s) { s.panel->SetLeft(16); },
                   [](const SmallForm& s) { return std::vector<Push>{{s.panel, {16, 8, 200, 100}}}; }},
        ChangeCase{"ButtonAsItIs", [](SmallForm& s) { s.button->SetBounds(10, 20, 75, 25); },
                   [](const SmallForm&) { return std::vector<Push>{}; }},
        // The client area, and each control inside it, twice as large.
        ChangeCase{"Scaled", [](SmallForm& s) { s.form.ChangeScale(2, 1); },
                   [](const SmallForm& s) {
                       return std::vector<Push>{{&s.form, {0, 0, 640, 480}},
                                                {s.panel, {16, 16, 400, 200}},
                                                {s.button, {20, 40, 150, 50}}};
                   }}),
    CaseName<ChangeCase>);

TEST(ClientSize, IsWidthAndHeightLessTheDesignFrame)
{
    TForm form(nullptr);
    EXPECT_EQ(form.ClientWidth(), 320);
    EXPECT_EQ(form.ClientHeight(), 240);
    form.SetClientWidth(400);
    EXPECT_EQ(form.Width(), 408);
    EXPECT_EQ(form.ClientWidth(), 400);
    form.SetHeight(100);
    EXPECT_EQ(form.ClientHeight(), 73);
    form.SetBounds(0, 0, 5, 20);   // a frame larger than the form leaves no client area
    EXPECT_EQ(form.ClientWidth(), 0);
    EXPECT_EQ(form.ClientHeight(), 0);
}

// The main window as CreateForm builds it: scaled to the screen and fitted to
// its controls (AutoSize) while it is read, before it has peers, so that each
// peer is told its bounds once, as it is made, parents first; the hidden memos
// have none.
struct MadeCase {
    std::string name;
    int pixelsPerInch;
    Rect window, panel, label, maskEdit, button, edit;
};

void PrintTo(const MadeCase& c, std::ostream* out)
{
    *out << c.name;
}

class MainWindowMade : public testing::TestWithParam<MadeCase> {
protected:
    void SetUp() override { Fake().Reset(); }
    void TearDown() override { Fake().Reset(); }
};

std::unique_ptr<TForm1> CreateMainWindow()
{
    auto form = std::make_unique<TForm1>(nullptr);
    ReadFormResource(*form, *form->FormClass(), Fake().PixelsPerInch);
    EXPECT_TRUE(Fake().BoundsPushed.empty());
    form->HandleNeeded();
    return form;
}

TEST_P(MainWindowMade, TellsEachPeerItsBoundsOnce)
{
    const MadeCase& c = GetParam();
    Fake().PixelsPerInch = c.pixelsPerInch;
    const std::unique_ptr<TForm1> form = CreateMainWindow();
    const std::vector<Push> expected{{form.get(), c.window},        {form->Panel1, c.panel},
                                     {form->Label2, c.label},       {form->MaskEdit1, c.maskEdit},
                                     {form->Button1, c.button},     {form->Edit1, c.edit}};
    EXPECT_EQ(Pushed(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Resolutions, MainWindowMade,
    testing::Values(MadeCase{"At96", 96, {318, 273, 301, 133}, {0, 0, 301, 133}, {13, 8, 7 * 8 + 14 * 16, 18},
                             {4, 28, 289, 25}, {60, 60, 177, 25}, {12, 92, 277, 28}},
                    MadeCase{"At192", 192, {318, 273, 602, 266}, {0, 0, 602, 266}, {26, 16, 7 * 16 + 14 * 32, 34},
                             {8, 56, 578, 50}, {120, 120, 354, 50}, {24, 184, 554, 56}}),
    CaseName<MadeCase>);

// Gone over to a screen of 96 ppi from one of 192: the window is placed and
// sized once, after its controls, each of which is told its new bounds once;
// the label twice, as it changes twice: scaled, then fitted to its scaled font.
TEST(MainWindowRescaled, PlacesTheWindowOnceAfterItsControls)
{
    Fake().Reset();
    Fake().PixelsPerInch = 192;
    const std::unique_ptr<TForm1> form = CreateMainWindow();
    Fake().BoundsPushed.clear();
    form->ScreenPixelsPerInchChanged(96, 40, 50);
    const std::vector<Push> expected{{form->Panel1, {0, 0, 301, 133}},
                                     {form->Label2, {13, 8, (7 * 16 + 14 * 32) / 2, 34 / 2}},
                                     {form->Label2, {13, 8, 7 * 8 + 14 * 16, 18}},
                                     {form->MaskEdit1, {4, 28, 289, 25}},
                                     {form->Button1, {60, 60, 177, 25}},
                                     {form->Edit1, {12, 92, 277, 28}},
                                     {form.get(), {40, 50, 301, 133}}};
    EXPECT_EQ(Pushed(), expected);
    Fake().Reset();
}

} // namespace
