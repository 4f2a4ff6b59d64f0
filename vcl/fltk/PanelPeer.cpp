// TPanel over an FLTK group whose box draws the bevel.
#include "vcl/controls/Panel.h"
#include "vcl/fltk/FltkToolkit.h"
#include "vcl/fltk/WidgetPeer.h"

namespace {

class TPanelGroup : public TWidgetPeer<Fl_Group, TPanelPeer> {
public:
    explicit TPanelGroup(TPanel& panel) : TWidgetPeer(panel, 0, 0, 0, 0)
    {
        end();
        resizable(nullptr);   // the children keep their size and their place in it as it moves or grows
        align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE);
    }

    // One-pixel bevels, as the class library draws a panel's edge.
    void SetBevel(TPeerBevel bevel) override
    {
        switch (bevel) {
        case TPeerBevel::Lowered: box(FL_THIN_DOWN_BOX); break;
        case TPeerBevel::Raised: box(FL_THIN_UP_BOX); break;
        case TPeerBevel::None: box(FL_FLAT_BOX); break;
        }
    }
};

} // namespace

TPeerPtr<TPanelPeer> TFltkToolkit::CreatePanelPeer(TPanel& panel, TControlPeer& parent)
{
    return MakePeer<TPanelGroup>(&parent, panel);
}
