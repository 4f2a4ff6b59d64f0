// TLabel over an FLTK box that draws nothing but its label, top left.
#include "vcl/Label.h"

#include "vcl/DisplayText.h"
#include "vcl/PropertyValues.h"

#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

namespace {

class TLabelWidget : public Fl_Box, public TControlPeer {
public:
    TLabelWidget() : Fl_Box(0, 0, 0, 0)
    {
        box(FL_NO_BOX);
        align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE);
    }
};

const TPropertyInfo labelProperties[] = {
    {"Caption", SetWith<&TControl::SetCaption, StringValue>},
    {"AutoSize", SetWith<&TLabel::SetAutoSize, BooleanValue>},
};

} // namespace

const TPropertyTable TLabel::Properties{&TControl::Properties, labelProperties};

TLabel::TLabel(TComponent* owner) : TControl(owner)
{
    SetBounds(0, 0, 65, 17);
}

void TLabel::SetAutoSize(bool autoSize)
{
    autoSize_ = autoSize;
    if (HandleAllocated()) {
        FitToText();
    }
}

std::unique_ptr<TControlPeer> TLabel::CreatePeer()
{
    return std::make_unique<TLabelWidget>();
}

void TLabel::UpdatePeerCaption()
{
    TControl::UpdatePeerCaption();
    FitToText();
}

void TLabel::UpdatePeerFont()
{
    TControl::UpdatePeerFont();
    FitToText();
}

void TLabel::FitToText()
{
    if (!autoSize_ || Caption().empty()) {
        return;
    }
    // Measured as drawn, so the size needs the toolkit's font metrics.
    const Fl_Widget* widget = static_cast<TLabelWidget*>(Peer());
    if (widget->label() == nullptr) {
        return;   // the caption is pushed after the font
    }
    int width = 0;
    int height = 0;
    fl_font(widget->labelfont(), widget->labelsize());
    fl_measure(widget->label(), width, height, 1);
    SetBounds(Left(), Top(), width, height);
}
