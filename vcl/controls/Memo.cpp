// TMemo: its lines and how it shows them.
#include "vcl/controls/Memo.h"

#include "vcl/toolkit/DisplayText.h"
#include "vcl/streaming/PropertyValues.h"
#include "vcl/toolkit/Toolkit.h"

namespace {

// Maps the DFM identifiers of ScrollBars to TScrollStyle values.
constexpr std::array<TIdentMapEntry<TScrollStyle>, 4> ScrollStyleIdents{{
    {"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth},
}};

TScrollStyle ScrollStyleValue(const TDfmValue& value)
{
    return EnumValue(ScrollStyleIdents, value);
}

// The table is TMemo's own, so target is a TMemo. Assign replaces the lines, which fires OnChange.
void SetLines(TComponent& target, const TDfmValue& value)
{
    static_cast<TMemo&>(target).Lines()->Assign(StringListValue(value));
}

const TPropertyInfo memoProperties[] = {
    {"Lines.Strings", SetLines},
    {"ScrollBars", SetWith<&TMemo::SetScrollBars, ScrollStyleValue>},
    {"WordWrap", SetWith<&TMemo::SetWordWrap, BooleanValue>},
};

} // namespace

const TPropertyTable TMemo::Properties{&TWinControl::Properties, memoProperties};

TMemo::TMemo(TComponent* owner) : TWinControl(owner)
{
    SetBounds(0, 0, 185, 89);
    SetColor(clWindow);
    // Until the handle exists there is no peer to update.
    lines_.OnChange = [this] {
        if (HandleAllocated()) {
            UpdatePeerCaption();
        }
    };
}

// Stored always, but sent only to an existing peer.
void TMemo::SetScrollBars(TScrollStyle scrollBars)
{
    scrollBars_ = scrollBars;
    if (HandleAllocated()) {
        UpdatePeer();
    }
}

void TMemo::SetWordWrap(bool wordWrap)
{
    wordWrap_ = wordWrap;
    if (HandleAllocated()) {
        UpdatePeer();
    }
}

TPeerPtr<TControlPeer> TMemo::CreatePeer()
{
    return Toolkit().CreateMemoPeer(*this, ParentPeer());
}

TMemoPeer& TMemo::MemoPeer() const
{
    return static_cast<TMemoPeer&>(*Peer());
}

// The peer only learns on or off: ssHorizontal, ssVertical and ssBoth all turn scroll bars on.
void TMemo::UpdatePeer()
{
    MemoPeer().SetWordWrap(wordWrap_);
    MemoPeer().SetScrollBars(scrollBars_ != ssNone);
    TWinControl::UpdatePeer();
}

// Every line, the last included, ends with '\n'. Lines "a" and "b" give "a\nb\n", and no lines
// give an empty text.
void TMemo::UpdatePeerCaption()
{
    std::string text;
    for (const auto& line : lines_.Lines()) {
        text += ToDisplayText(line);
        text += '\n';
    }
    MemoPeer().SetText(text);
}
