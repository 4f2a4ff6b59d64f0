// The virtual keys that the controls know, and the state of the shift keys.
#include "vcl/win32/KeyInput.h"

// Keys in this list pass through unchanged, so a TKeyCode equals the virtual key; VK_F1 or
// VK_SHIFT, say, give 0.
TKeyCode KeyCodeOf(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE:
    case VK_SPACE:
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_UP:
    case VK_RIGHT:
    case VK_DOWN:
    case VK_DELETE: return static_cast<TKeyCode>(virtualKey);
    default: break;
    }
    // Letter and digit virtual keys equal their uppercase ASCII codes: 'A' comes back as 0x41
    // whatever the shift state.
    const bool letter = virtualKey >= 'A' && virtualKey <= 'Z';
    const bool digit = virtualKey >= '0' && virtualKey <= '9';
    return letter || digit ? static_cast<TKeyCode>(virtualKey) : 0;
}

TShiftState CurrentShiftState()
{
    // GetKeyState's high bit tells the key as the messages read so far left it, not as it is now.
    const auto down = [](int key) { return (GetKeyState(key) & 0x8000) != 0; };
    TShiftState shift = 0;
    shift |= down(VK_SHIFT) ? ssShift : 0;
    shift |= down(VK_CONTROL) ? ssCtrl : 0;
    // VK_MENU is the Alt key.
    shift |= down(VK_MENU) ? ssAlt : 0;
    return shift;
}
