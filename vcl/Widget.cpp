// The cast from a control's peer to the FLTK widget it also is.
#include "vcl/Widget.h"

#include "vcl/Control.h"

#include <FL/Fl_Widget.H>

Fl_Widget* WidgetOf(TControlPeer* peer)
{
    return dynamic_cast<Fl_Widget*>(peer);
}
