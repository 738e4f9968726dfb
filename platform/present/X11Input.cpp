#include "X11Input.h"

#include <X11/Xutil.h>
#include <X11/keysym.h>

#include <algorithm>
#include <array>

#include "KeysymKeys.h"
#include "platform/win_input.h"

namespace platform::present {
namespace {

// X numbers its keycodes from 8 upwards; the PC scan code is the keycode less this.
constexpr unsigned int kKeycodeOffset = 8;

struct VirtualKeyOf {
    KeySym keysym;
    LONG virtualKey;
};

constexpr std::array<VirtualKeyOf, 45> kVirtualKeys{{
    {XK_Shift_L, VK_SHIFT},
    {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CTRL},
    {XK_Control_R, VK_CTRL},
    {XK_Alt_L, VK_ALT},
    {XK_Meta_L, VK_ALT},
    {XK_Alt_R, VK_ALTGRAF},
    {XK_ISO_Level3_Shift, VK_ALTGRAF},
    {XK_Break, VK_BREAK},
    {XK_BackSpace, VK_BACKSPACE},
    {XK_Tab, VK_TAB},
    {XK_ISO_Left_Tab, VK_BACKTAB},
    {XK_Return, VK_NEWLINE},
    {XK_Pause, VK_PAUSE},
    {XK_Caps_Lock, VK_CAPSLOCK},
    {XK_Escape, VK_ESC},
    {XK_space, VK_SPACE},
    {XK_Page_Up, VK_PAGEUP},
    {XK_Page_Down, VK_PAGEDOWN},
    {XK_End, VK_END},
    {XK_Home, VK_HOME},
    {XK_Left, VK_LEFT},
    {XK_Up, VK_UP},
    {XK_Right, VK_RIGHT},
    {XK_Down, VK_DOWN},
    {XK_Print, VK_PRINTSCRN},
    {XK_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE},
    {XK_Scroll_Lock, VK_SCRLLOCK},
    {XK_Num_Lock, VK_NUMLOCK},
    {XK_KP_Enter, VK_ENTER},
    {XK_Sys_Req, VK_SYSRQ},
    {XK_F1, VK_F1},
    {XK_F2, VK_F2},
    {XK_F3, VK_F3},
    {XK_F4, VK_F4},
    {XK_F5, VK_F5},
    {XK_F6, VK_F6},
    {XK_F7, VK_F7},
    {XK_F8, VK_F8},
    {XK_F9, VK_F9},
    {XK_F10, VK_F10},
    {XK_F11, VK_F11},
    {XK_F12, VK_F12},
    {XK_Menu, VK_MENU},
}};

void FeedButton(const XButtonEvent& button, bool down, LONG cx, LONG cy) {
    const ULONG platformButton = ButtonFromX(button.button);
    if (platformButton == 0) return;
    const POINTL at = ScreenPointFromX(button.x, button.y, cx, cy);
    InputStream::MovePointer(at.x, at.y);
    InputStream::Button(platformButton, down);
}

void FeedCrossing(const XCrossingEvent& crossing, LONG cx, LONG cy) {
    const POINTL at = ScreenPointFromX(crossing.x, crossing.y, cx, cy);
    InputStream::MovePointer(at.x, at.y);
}

}  // namespace

LONG VirtualKeyOfKeysym(std::uint32_t keysym) {
    for (const VirtualKeyOf& entry : kVirtualKeys)
        if (entry.keysym == keysym) return entry.virtualKey;
    return 0;
}

POINTL ScreenPointFromX(int x, int y, LONG cx, LONG cy) {
    const LONG screenX = std::clamp<LONG>(x, 0, cx - 1);
    const LONG screenY = std::clamp<LONG>(cy - 1 - y, 0, cy - 1);
    return POINTL{screenX, screenY};
}

ULONG ButtonFromX(unsigned int xButton) {
    switch (xButton) {
        case Button1:
            return 1;
        case Button3:
            return 2;
        case Button2:
            return 3;
        default:
            return 0;
    }
}

KeyEvent KeyFromX(XKeyEvent& key) {
    KeyEvent event;
    event.scanCode = key.keycode >= kKeycodeOffset ? static_cast<UCHAR>(key.keycode - kKeycodeOffset) : 0;
    event.up = key.type == KeyRelease;
    std::array<char, 8> text{};
    KeySym keysym = NoSymbol;
    const int length = XLookupString(&key, text.data(), static_cast<int>(text.size()), &keysym, nullptr);
    event.virtualKey = static_cast<USHORT>(VirtualKeyOfKeysym(static_cast<std::uint32_t>(keysym)));
    if (length == 1) event.character = static_cast<unsigned char>(text[0]);
    return event;
}

bool FeedInput(XEvent& event, LONG cx, LONG cy) {
    switch (event.type) {
        case MotionNotify: {
            const POINTL at = ScreenPointFromX(event.xmotion.x, event.xmotion.y, cx, cy);
            InputStream::MovePointer(at.x, at.y);
            return true;
        }
        case ButtonPress:
            FeedButton(event.xbutton, true, cx, cy);
            return true;
        case ButtonRelease:
            FeedButton(event.xbutton, false, cx, cy);
            return true;
        case KeyPress:
        case KeyRelease:
            InputStream::Key(KeyFromX(event.xkey));
            return true;
        case EnterNotify:
        case LeaveNotify:
            FeedCrossing(event.xcrossing, cx, cy);
            return true;
        default:
            return false;
    }
}

}  // namespace platform::present
