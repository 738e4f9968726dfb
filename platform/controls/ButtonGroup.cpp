#include "controls/ButtonGroup.h"

#include <algorithm>
#include <cstring>

#include "platform/win.h"
#include "platform/win_controls.h"

namespace platform::controls {

std::vector<HWND> GroupOf(HWND hwnd) {
    std::vector<HWND> group;
    bool found = false;
    for (HWND w = WinQueryWindow(WinQueryWindow(hwnd, QW_PARENT), QW_TOP); w;
         w = WinQueryWindow(w, QW_NEXT)) {
        if (WinQueryWindowULong(w, QWL_STYLE) & WS_GROUP) {
            if (found) break;
            group.clear();
        }
        group.push_back(w);
        if (w == hwnd) found = true;
    }
    return group;
}

LONG ButtonKind(HWND hwnd) {
    char name[8] = {};
    WinQueryClassName(hwnd, sizeof name, name);
    if (std::strcmp(name, WC_BUTTON) != 0) return -1;
    return static_cast<LONG>(WinQueryWindowULong(hwnd, QWL_STYLE) & BS_PRIMARYSTYLES);
}

}  // namespace platform::controls
