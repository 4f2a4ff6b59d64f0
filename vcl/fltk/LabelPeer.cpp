// TLabel over an FLTK box that draws nothing but its text, top left.
#include "vcl/controls/Label.h"
#include "vcl/fltk/FltkToolkit.h"
#include "vcl/fltk/WidgetPeer.h"

#include <FL/Fl_Box.H>
#include <FL/fl_draw.H>

namespace {

class TLabelBox : public TWidgetPeer<Fl_Box, TLabelPeer> {
public:
    explicit TLabelBox(TLabel& label) : TWidgetPeer(label, 0, 0, 0, 0)
    {
        box(FL_NO_BOX);
        align(FL_ALIGN_LEFT | FL_ALIGN_TOP | FL_ALIGN_INSIDE);
    }

    void SetWordWrap(bool wordWrap) override { wordWrap_ = wordWrap; }

    // One line keeps FLTK's label inset of 3 pixels, as the window was laid
    // out with; wrapped text uses the label's whole width, as a message box's does.
    void draw() override
    {
        if (!wordWrap_ || label() == nullptr) {
            Fl_Box::draw();
            return;
        }
        fl_font(labelfont(), labelsize());
        fl_color(active_r() ? labelcolor() : fl_inactive(labelcolor()));
        fl_draw(label(), x(), y(), w(), h(), align() | FL_ALIGN_WRAP, nullptr, 1);
    }

private:
    bool wordWrap_ = false;
};

} // namespace

TPeerPtr<TLabelPeer> TFltkToolkit::CreateLabelPeer(TLabel& label, TControlPeer& parent)
{
    return MakePeer<TLabelBox>(&parent, label);
}
