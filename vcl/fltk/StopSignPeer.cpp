// TImage's one picture drawn in FLTK, which has no stock stop icon: a red disc
// with a white cross, as the system draws it.
#include "vcl/controls/Image.h"
#include "vcl/fltk/FltkToolkit.h"
#include "vcl/fltk/WidgetPeer.h"

#include <FL/fl_draw.H>

#include <algorithm>

namespace {

class TStopSign : public TWidgetPeer<Fl_Widget, TControlPeer> {
public:
    explicit TStopSign(TImage& image) : TWidgetPeer(image, 0, 0, 0, 0) {}

    void draw() override
    {
        fl_color(fl_rgb_color(200, 0, 0));
        fl_pie(x(), y(), w(), h(), 0, 360);
        const int inset = w() * 3 / 10;
        fl_color(FL_WHITE);
        fl_line_style(FL_SOLID | FL_CAP_ROUND, std::max(2, w() / 8));
        fl_line(x() + inset, y() + inset, x() + w() - 1 - inset, y() + h() - 1 - inset);
        fl_line(x() + w() - 1 - inset, y() + inset, x() + inset, y() + h() - 1 - inset);
        fl_line_style(0);
    }
};

} // namespace

TPeerPtr<TControlPeer> TFltkToolkit::CreateImagePeer(TImage& image, TControlPeer& parent)
{
    return MakePeer<TStopSign>(&parent, image);
}
