// TMemo over an FLTK text display with a buffer of its own.
#include "vcl/Memo.h"

#include "vcl/DisplayText.h"
#include "vcl/PropertyValues.h"

#include <FL/Fl.H>
#include <FL/Fl_Text_Buffer.H>
#include <FL/Fl_Text_Display.H>

namespace {

// Constructed before the display and destroyed after it, which keeps a pointer to it.
struct TOwnedBuffer {
    Fl_Text_Buffer Buffer;
};

class TMemoWidget : private TOwnedBuffer, public Fl_Text_Display, public TControlPeer {
public:
    TMemoWidget(Fl_Font face, Fl_Fontsize size) : Fl_Text_Display(0, 0, 0, 0)
    {
        end();
        box(FL_DOWN_BOX);
        // Before the buffer, whose layout measures the text: no other font gets loaded.
        textfont(face);
        textsize(size);
        buffer(&Buffer);
        visible_focus(0);   // nothing to edit, so nothing to focus
    }

    void SetText(const std::string& utf8) { Buffer.text(utf8.c_str()); }
};

constexpr std::array<TIdentMapEntry<TScrollStyle>, 4> ScrollStyleIdents{{
    {"ssNone", ssNone}, {"ssHorizontal", ssHorizontal}, {"ssVertical", ssVertical}, {"ssBoth", ssBoth},
}};

TScrollStyle ScrollStyleValue(const DfmValue& value)
{
    return EnumValue(ScrollStyleIdents, value);
}

void SetLines(TComponent& target, const DfmValue& value, TFormReader&)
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
    lines_.OnChange = [this] {
        if (HandleAllocated()) {
            UpdatePeerLines();
        }
    };
}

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

std::unique_ptr<TControlPeer> TMemo::CreatePeer()
{
    return std::make_unique<TMemoWidget>(PeerFontFace(), PeerFontSize());
}

void TMemo::UpdatePeer()
{
    auto* widget = static_cast<TMemoWidget*>(Peer());
    widget->wrap_mode(wordWrap_ ? Fl_Text_Display::WRAP_AT_BOUNDS : Fl_Text_Display::WRAP_NONE, 0);
    // The toolkit shows a scroll bar where the text needs one; ssNone hides them.
    widget->scrollbar_width(scrollBars_ == ssNone ? 0 : Fl::scrollbar_size());
    UpdatePeerLines();
    TWinControl::UpdatePeer();
}

void TMemo::UpdatePeerFont()
{
    auto* widget = static_cast<TMemoWidget*>(Peer());
    widget->textfont(PeerFontFace());
    widget->textsize(PeerFontSize());
    widget->textcolor(PeerColor(Font().Color()));
    widget->redraw();
}

void TMemo::UpdatePeerLines()
{
    std::string text;
    for (const auto& line : lines_.Lines()) {
        text += ToDisplayText(line);
        text += '\n';
    }
    static_cast<TMemoWidget*>(Peer())->SetText(text);
}
