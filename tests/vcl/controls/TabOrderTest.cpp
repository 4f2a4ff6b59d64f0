// Tests of the order in which a container hands its children's peers to its own
// (the focus cycle): controls that take no focus first, then by TabOrder, ties in
// the order the children joined; a child without a peer has no place.
#include "tests/CaseName.h"
#include "tests/vcl/fake/FakeToolkit.h"
#include "vcl/controls/Button.h"
#include "vcl/controls/Edit.h"
#include "vcl/controls/Form.h"
#include "vcl/controls/Image.h"
#include "vcl/controls/Label.h"
#include "vcl/controls/MaskEdit.h"
#include "vcl/controls/Memo.h"
#include "vcl/controls/Panel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

// The cases expect Label and Image ahead of every other kind, as the ones that take no focus.
enum class Kind { Label, Image, Button, Edit, MaskEdit, Memo, Panel };

struct Child {
    Kind kind;
    // Make passes this on only to a TWinControl, so a label's or image's value is never used.
    int tabOrder = 0;   // for the controls that take the focus
    // A child left hidden gets no peer when the form's handle is made, so it has no place in any
    // list.
    bool visible = true;
};

// A child made on parent, owned by the form.
TControl* Make(TForm& form, TWinControl& parent, const Child& child)
{
    // The form owns every control, while parent, which may be a panel, decides whose peer lists
    // the child.
    TControl* control = nullptr;
    switch (child.kind) {
    case Kind::Label: control = new TLabel(&form); break;
    case Kind::Image: control = new TImage(&form); break;
    case Kind::Button: control = new TButton(&form); break;
    case Kind::Edit: control = new TEdit(&form); break;
    case Kind::MaskEdit: control = new TMaskEdit(&form); break;
    case Kind::Memo: control = new TMemo(&form); break;
    case Kind::Panel: control = new TPanel(&form); break;
    }
    // The child joins its parent here, in the order Make is called, and ties in TabOrder keep that
    // order.
    control->SetParent(&parent);
    // Only windowed controls take a tab order.
    if (auto* windowed = dynamic_cast<TWinControl*>(control)) {
        windowed->SetTabOrder(child.tabOrder);
    }
    // Visibility comes last, after the child has joined and has its tab order.
    control->SetVisible(child.visible);
    return control;
}

// Maps indexes into controls to the fake's peers, in the order given: controls {edit, panel} with
// order {1, 0} give {panel's peer, edit's peer}; a control without a peer gives nullptr; each
// index must be in range.
std::vector<TControlPeer*> PeersOf(const std::vector<TControl*>& controls, const std::vector<int>& order)
{
    std::vector<TControlPeer*> peers;
    for (int index : order) {
        peers.push_back(Fake().PeerPointerOf(*controls[static_cast<std::size_t>(index)]));
    }
    return peers;
}

// The children are made in list order; arranged is the expected list of the form peer's children,
// and a hidden child's index appears nowhere in it.
struct OrderCase {
    std::string name;
    std::vector<Child> children;   // in the order they join the form
    std::vector<int> arranged;     // indexes into children
};

void PrintTo(const OrderCase& c, std::ostream* out)
{
    *out << c.name;
}

// The fake is reset so that peers and state left by another test do not match.
class ChildOrder : public testing::TestWithParam<OrderCase> {
protected:
    void SetUp() override { Fake().Reset(); }
};

TEST_P(ChildOrder, FollowsTabOrderWithTheUnfocusableFirst)
{
    TForm form(nullptr);
    std::vector<TControl*> controls;
    for (const Child& child : GetParam().children) {
        controls.push_back(Make(form, form, child));
    }
    // Making the form's handle makes the children's peers and has the form's peer arrange them,
    // which the fake records in Children.
    form.HandleNeeded();
    EXPECT_EQ(Fake().PeerOf(form)->Children, PeersOf(controls, GetParam().arranged));
}

// In TiesInCreationOrder the Edit and the Panel tie at 0, so indexes 1 then 3; Button and MaskEdit
// tie at 1, so 0 then 2: {1, 3, 0, 2}.
INSTANTIATE_TEST_SUITE_P(
    Children, ChildOrder,
    testing::Values(
        OrderCase{"ByTabOrderNotByCreation",
                  {{Kind::Button, 2}, {Kind::Edit, 0}, {Kind::MaskEdit, 1}},
                  {1, 2, 0}},
        OrderCase{"LabelAndImageBeforeTheFocusable",
                  {{Kind::Edit, 0}, {Kind::Label}, {Kind::Button, 1}, {Kind::Image}},
                  {1, 3, 0, 2}},
        OrderCase{"TiesInCreationOrder",
                  {{Kind::Button, 1}, {Kind::Edit, 0}, {Kind::MaskEdit, 1}, {Kind::Panel, 0}},
                  {1, 3, 0, 2}},
        OrderCase{"HiddenChildrenLeftOut",
                  {{Kind::Memo, 0, false}, {Kind::Button, 2}, {Kind::Label, 0, false}, {Kind::Edit, 1}},
                  {3, 1}}),
    CaseName<OrderCase>);

// The form arranges only its own children: the panel (tab order 0) before the edit (1). The panel
// puts the label first, then the mask edit (0), then the button (1).
TEST(ChildOrderOfAPanel, IsThePanelsOwnAndTheFormsHoldsThePanel)
{
    Fake().Reset();
    TForm form(nullptr);
    TControl* edit = Make(form, form, {Kind::Edit, 1});
    auto* panel = static_cast<TPanel*>(Make(form, form, {Kind::Panel, 0}));
    TControl* button = Make(form, *panel, {Kind::Button, 1});
    TControl* maskEdit = Make(form, *panel, {Kind::MaskEdit, 0});
    TControl* label = Make(form, *panel, {Kind::Label});
    form.HandleNeeded();

    EXPECT_EQ(Fake().PeerOf(form)->Children, PeersOf({edit, panel}, {1, 0}));
    EXPECT_EQ(Fake().PeerOf(*panel)->Children, PeersOf({button, maskEdit, label}, {2, 1, 0}));
}

// The hidden edit has no peer at first; showing it makes one, and the form's list is arranged
// again with the edit (0) before the button (1).
TEST(ChildOrderOfAShownChild, TakesItsPlaceWhenItIsFirstShown)
{
    Fake().Reset();
    TForm form(nullptr);
    TControl* button = Make(form, form, {Kind::Button, 1});
    TControl* edit = Make(form, form, {Kind::Edit, 0, false});
    form.HandleNeeded();
    ASSERT_EQ(Fake().PeerOf(*edit), nullptr);
    EXPECT_EQ(Fake().PeerOf(form)->Children, PeersOf({button}, {0}));

    edit->SetVisible(true);

    EXPECT_EQ(Fake().PeerOf(form)->Children, PeersOf({button, edit}, {1, 0}));
}

} // namespace
