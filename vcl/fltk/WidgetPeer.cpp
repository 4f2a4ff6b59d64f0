// FLTK's keys and shift keys as the controls receive them.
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
