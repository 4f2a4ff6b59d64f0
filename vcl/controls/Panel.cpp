// TPanel: its bevel and its properties.
#include "vcl/controls/Panel.h"

#include "vcl/streaming/PropertyValues.h"
#include "vcl/toolkit/Toolkit.h"

namespace {

// The names as form resources write them, which EnumValue maps to the enum.
constexpr std::array<TIdentMapEntry<TBevelCut>, 4> BevelIdents{{
    {"bvNone", bvNone}, {"bvLowered", bvLowered}, {"bvRaised", bvRaised}, {"bvSpace", bvSpace},
}};

TBevelCut BevelValue(const TDfmValue& value)
{
    return EnumValue(BevelIdents, value);
}

// The peer has no bevel of its own for bvSpace, so bvSpace is drawn like bvNone.
TPeerBevel PeerBevelOf(TBevelCut bevel)
{
    switch (bevel) {
    case bvLowered: return TPeerBevel::Lowered;
    case bvRaised: return TPeerBevel::Raised;
    case bvNone:
    case bvSpace: break;
    }
    return TPeerBevel::None;
}

// The properties a panel's resource may set here; any others are looked up through TWinControl's
// table, which is linked at construction of Properties.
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
    // Without a peer only the field changes; UpdatePeer hands it to the peer.
    if (HandleAllocated()) {
        UpdatePeer();
    }
}

TPeerPtr<TControlPeer> TPanel::CreatePeer()
{
    return Toolkit().CreatePanelPeer(*this, ParentPeer());
}

void TPanel::UpdatePeer()
{
    // Relies on the peer being the panel peer that CreatePeer made.
    static_cast<TPanelPeer*>(Peer())->SetBevel(PeerBevelOf(bevelOuter_));
    TWinControl::UpdatePeer();
}
