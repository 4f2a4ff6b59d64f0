// Keys as the controls receive them: the system's virtual key codes and the
// state of the shift keys. A back end translates its own key events into these.
#pragma once

// The system's own names and values: where its headers define them already, theirs stand.
#ifndef VK_BACK
constexpr unsigned short VK_BACK = 0x08;
constexpr unsigned short VK_TAB = 0x09;
constexpr unsigned short VK_RETURN = 0x0D;
constexpr unsigned short VK_ESCAPE = 0x1B;
constexpr unsigned short VK_SPACE = 0x20;
constexpr unsigned short VK_END = 0x23;
constexpr unsigned short VK_HOME = 0x24;
constexpr unsigned short VK_LEFT = 0x25;
constexpr unsigned short VK_UP = 0x26;
constexpr unsigned short VK_RIGHT = 0x27;
constexpr unsigned short VK_DOWN = 0x28;
constexpr unsigned short VK_DELETE = 0x2E;
#endif

// A virtual key code: the constants above, 'A' to 'Z' for the letter keys and
// '0' to '9' for the digit keys; 0 for a key that has none of these.
using TKeyCode = unsigned short;

// A set of the flags below; Alt stands for the Meta key too.
using TShiftState = unsigned;
constexpr TShiftState ssShift = 1;
constexpr TShiftState ssAlt = 2;
constexpr TShiftState ssCtrl = 4;
