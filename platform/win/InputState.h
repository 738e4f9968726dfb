// The state of the system input stream: pointer position, key-state table, the buttons held and what is
// needed to recognise double clicks, chords and context-menu clicks. Guarded by the window manager's lock.
#pragma once

#include <array>

#include "platform/win.h"

namespace platform::win {

struct InputState {
    std::array<USHORT, VK_LIMIT> keys{};  // 0x8000 down, 0x0001 toggled
    std::array<bool, VK_LIMIT> scanDown{};

    // Double click: the last button press, its window, time and place.
    ULONG lastButton = 0;
    HWND lastDownWindow = NULLHANDLE;
    ULONG lastDownTime = 0;
    POINTL lastDownPoint{0, 0};
    bool lastWasDoubleClick = false;
    // A chord happened while button 2 was down: its release opens no context menu.
    bool chordDuringButton2 = false;

    bool Down(LONG vk) const { return (keys[vk] & 0x8000) != 0; }
    USHORT ShiftFlags() const {
        return static_cast<USHORT>((Down(VK_SHIFT) ? KC_SHIFT : 0) | (Down(VK_CTRL) ? KC_CTRL : 0) |
                                   (Down(VK_ALT) ? KC_ALT : 0));
    }
};

}  // namespace platform::win
