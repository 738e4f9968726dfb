// Where a window's presentation parameters come from: the window itself, then the next window up (the
// owner when there is one, otherwise the parent), until the desktop or the object window. Both functions
// run under the window manager's lock.
#pragma once

#include <vector>

#include "platform/win.h"

namespace platform::win {

class WindowManager;
struct Window;

struct FoundPresParam {
    ULONG id = 0;
    std::vector<BYTE> value;
};

// The first value of id1 or id2 (id1 first on each window) met from w upwards, or only on w itself when
// `inherit` is false.
bool LookUpPresParam(const WindowManager& wm, const Window* w, ULONG id1, ULONG id2, bool inherit,
                     FoundPresParam& found);

// Every window other than `source` whose value of `id` comes from `source` by inheritance, in tree order
// (the desktop's tree topmost first, then the object window's).
std::vector<HWND> WindowsInheriting(const WindowManager& wm, const Window* source, ULONG id);

}  // namespace platform::win
