// The peers' common work: placing, fonts, order, deletion, and the keys and
// shift keys as the controls receive them.
#include "vcl/fltk/WidgetPeer.h"

TKeyCode KeyCodeOf(int flKey)
{
    switch (flKey) {
    case FL_BackSpace: return VK_BACK;
    case FL_Tab: return VK_TAB;
    case FL_Enter:
    case FL_KP_Enter: return VK_RETURN;
    case FL_Escape: return VK_ESCAPE;
    case ' ': return VK_SPACE;
    case FL_End: return VK_END;
    case FL_Home: return VK_HOME;
    case FL_Left: return VK_LEFT;
    case FL_Up: return VK_UP;
    case FL_Right: return VK_RIGHT;
    case FL_Down: return VK_DOWN;
    case FL_Delete: return VK_DELETE;
    default: break;
    }
    // The key's unshifted character: letters as their capitals, as the system names them.
    if (flKey >= 'a' && flKey <= 'z') {
        return static_cast<TKeyCode>(flKey - 'a' + 'A');
    }
    return flKey >= '0' && flKey <= '9' ? static_cast<TKeyCode>(flKey) : 0;
}

TShiftState ShiftStateOf(int flState)
{
    TShiftState shift = 0;
    shift |= (flState & FL_SHIFT) != 0 ? ssShift : 0;
    shift |= (flState & FL_CTRL) != 0 ? ssCtrl : 0;
    shift |= (flState & (FL_ALT | FL_META)) != 0 ? ssAlt : 0;
    return shift;
}

void PlaceWidget(Fl_Widget& widget, const TRect& bounds)
{
    Fl_Group* group = widget.parent();
    const bool inWindow = group == nullptr || group->as_window() != nullptr;
    widget.resize(bounds.X + (inWindow ? 0 : group->x()), bounds.Y + (inWindow ? 0 : group->y()), bounds.W,
                  bounds.H);
}

void ShowLabelFont(Fl_Widget& widget, const TPeerFont& font)
{
    widget.labelfont(FaceOf(font));
    widget.labelsize(font.PixelHeight);
    widget.labelcolor(ColorOf(font.Color));
    widget.redraw();
}

void OrderChildren(Fl_Group& group, std::span<TControlPeer* const> children)
{
    for (TControlPeer* child : children) {
        group.add(dynamic_cast<Fl_Widget*>(child));   // moves it to the end: the focus cycle's order
    }
    group.redraw();
}

void DeleteWidget(Fl_Widget& widget, bool handling)
{
    if (widget.parent() != nullptr) {
        widget.parent()->remove(widget);
    }
    if (handling) {
        widget.hide();
        Fl::delete_widget(&widget);
    } else {
        delete &widget;
    }
}

bool SendKeyToControl(TControl& control)
{
    const TShiftState shift = ShiftStateOf(Fl::event_state());
    if (control.KeyDown(KeyCodeOf(Fl::event_key()), shift)) {
        return true;   // the control may be gone: touch nothing of it
    }
    // Tab, Enter and the like carry control characters, which type nothing.
    const auto first = static_cast<unsigned char>(Fl::event_text()[0]);
    const bool typesText = Fl::event_length() > 0 && first >= 0x20 && first != 0x7F;
    if ((shift & (ssCtrl | ssAlt)) != 0 || !typesText) {
        return false;
    }
    return control.KeyPress(std::string(Fl::event_text(), static_cast<std::size_t>(Fl::event_length())));
}
