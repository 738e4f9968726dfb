#include "controls/FrameSwitchEntry.h"

#include <algorithm>
#include <cstring>

#include "controls/ControlPainting.h"
#include "platform/shl.h"
#include "platform/win.h"

namespace platform::controls {

// The title is cut to what the entry holds.
void AddFrameSwitchEntry(HWND frame) {
    SWCNTRL entry{};
    entry.hwnd = frame;
    entry.uchVisibility = SWL_VISIBLE;
    entry.fbJump = SWL_JUMPABLE;
    const std::string title = WindowText(frame);
    std::memcpy(entry.szSwtitle, title.data(), std::min(title.size(), sizeof entry.szSwtitle - 1));
    WinAddSwitchEntry(&entry);
}

void RemoveFrameSwitchEntry(HWND frame) {
    HSWITCH handle = WinQuerySwitchHandle(frame, 0);
    if (handle) WinRemoveSwitchEntry(handle);
}

}  // namespace platform::controls
