// Keyboard flags of WM_CHAR and the virtual-key codes of WM_CHAR and WinGetKeyState.
#pragma once

#include "platform/types.h"

inline constexpr USHORT KC_NONE = 0x0000;
inline constexpr USHORT KC_CHAR = 0x0001;
inline constexpr USHORT KC_VIRTUALKEY = 0x0002;
inline constexpr USHORT KC_SCANCODE = 0x0004;
inline constexpr USHORT KC_SHIFT = 0x0008;
inline constexpr USHORT KC_CTRL = 0x0010;
inline constexpr USHORT KC_ALT = 0x0020;
inline constexpr USHORT KC_KEYUP = 0x0040;
inline constexpr USHORT KC_PREVDOWN = 0x0080;
inline constexpr USHORT KC_LONEKEY = 0x0100;
inline constexpr USHORT KC_DEADKEY = 0x0200;
inline constexpr USHORT KC_COMPOSITE = 0x0400;
inline constexpr USHORT KC_INVALIDCOMP = 0x0800;
inline constexpr USHORT KC_TOGGLE = 0x1000;
inline constexpr USHORT KC_INVALIDCHAR = 0x2000;

inline constexpr LONG VK_BUTTON1 = 0x01;
inline constexpr LONG VK_BUTTON2 = 0x02;
inline constexpr LONG VK_BUTTON3 = 0x03;
inline constexpr LONG VK_BREAK = 0x04;
inline constexpr LONG VK_BACKSPACE = 0x05;
inline constexpr LONG VK_TAB = 0x06;
inline constexpr LONG VK_BACKTAB = 0x07;
inline constexpr LONG VK_NEWLINE = 0x08;
inline constexpr LONG VK_SHIFT = 0x09;
inline constexpr LONG VK_CTRL = 0x0A;
inline constexpr LONG VK_ALT = 0x0B;
inline constexpr LONG VK_ALTGRAF = 0x0C;
inline constexpr LONG VK_PAUSE = 0x0D;
inline constexpr LONG VK_CAPSLOCK = 0x0E;
inline constexpr LONG VK_ESC = 0x0F;
inline constexpr LONG VK_SPACE = 0x10;
inline constexpr LONG VK_PAGEUP = 0x11;
inline constexpr LONG VK_PAGEDOWN = 0x12;
inline constexpr LONG VK_END = 0x13;
inline constexpr LONG VK_HOME = 0x14;
inline constexpr LONG VK_LEFT = 0x15;
inline constexpr LONG VK_UP = 0x16;
inline constexpr LONG VK_RIGHT = 0x17;
inline constexpr LONG VK_DOWN = 0x18;
inline constexpr LONG VK_PRINTSCRN = 0x19;
inline constexpr LONG VK_INSERT = 0x1A;
inline constexpr LONG VK_DELETE = 0x1B;
inline constexpr LONG VK_SCRLLOCK = 0x1C;
inline constexpr LONG VK_NUMLOCK = 0x1D;
inline constexpr LONG VK_ENTER = 0x1E;
inline constexpr LONG VK_SYSRQ = 0x1F;
inline constexpr LONG VK_F1 = 0x20;
inline constexpr LONG VK_F2 = 0x21;
inline constexpr LONG VK_F3 = 0x22;
inline constexpr LONG VK_F4 = 0x23;
inline constexpr LONG VK_F5 = 0x24;
inline constexpr LONG VK_F6 = 0x25;
inline constexpr LONG VK_F7 = 0x26;
inline constexpr LONG VK_F8 = 0x27;
inline constexpr LONG VK_F9 = 0x28;
inline constexpr LONG VK_F10 = 0x29;
inline constexpr LONG VK_F11 = 0x2A;
inline constexpr LONG VK_F12 = 0x2B;
inline constexpr LONG VK_MENU = VK_F10;
// One past the highest virtual key the key-state table keeps.
inline constexpr LONG VK_LIMIT = 0x100;
