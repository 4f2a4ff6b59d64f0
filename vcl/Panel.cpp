// TPanel over an FLTK group whose box draws the bevel.
#include "vcl/Panel.h"

#include "vcl/PropertyValues.h"

#include <FL/Fl_Group.H>

namespace {

class TPanelWidget : public Fl_Group, public TControlPeer {
public:
    TPanelWidget() : Fl_Group(0, 0, 0, 0)
    {
        // end() closes the group that the Fl_Group constructor opened, so widgets created
        // afterwards are not added to the panel by default.
        end();
        align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE);
    }
};

// The bevel identifiers as a form resource writes them, each paired with its value, for EnumValue
// to look up.
constexpr std::array<TIdentMapEntry<TBevelCut>, 4> BevelIdents{{
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace},
}};

TBevelCut BevelValue(const DfmValue& value)
{
    return EnumValue(BevelIdents, value);
}

// One-pixel bevels, as the class library draws a panel's edge.
Fl_Boxtype BoxOf(TBevelCut bevel)
{
    switch (bevel) {
    case bvLowered: return FL_THIN_DOWN_BOX;
    case bvRaised: return FL_THIN_UP_BOX;
    case bvNone:
    case bvSpace: break;
    }
    // bvNone and bvSpace both fall through to a flat box, which fills the background and draws no
    // edge.
    return FL_FLAT_BOX;
}

const TPropertyInfo panelProperties[] = {
    {"Caption", SetWith<&TControl::SetCaption, StringValue>},
    {"BevelOuter", SetWith<&TPanel::SetBevelOuter, BevelValue>},
};

} // namespace

const TPropertyTable TPanel::Properties{&TWinControl::Properties, panelProperties};

TPanel::TPanel(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 41);
}

void TPanel::SetBevelOuter(TBevelCut bevel)
{
    bevelOuter_ = bevel;
    // Before the widget exists only the field is stored; once it exists, UpdatePeer applies the
    // new box at once.
    if (HandleAllocated()) {
        UpdatePeer();
    }
}

std::unique_ptr<TControlPeer> TPanel::CreatePeer()
{
    return std::make_unique<TPanelWidget>();
}

void TPanel::UpdatePeer()
{
    // The cast holds because CreatePeer only ever makes a TPanelWidget.
    auto* widget = static_cast<TPanelWidget*>(Peer());
    widget->box(BoxOf(bevelOuter_));
    TWinControl::UpdatePeer();
}
