// Drops from the colour and font palettes: the palette sets what is dropped as a presentation parameter of
// the window it lands on.
#include <string>

#include "platform/sim.h"
#include "platform/win.h"
#include "platform/win_fail.h"

namespace platform::sim {

BOOL DropColor(HWND hwnd, ULONG ppId, LONG rgb) {
    if (ppId != PP_FOREGROUNDCOLOR && ppId != PP_BACKGROUNDCOLOR) {
        return Fail<BOOL>(PMERR_INVALID_PARAMETERS, FALSE);
    }
    return WinSetPresParam(hwnd, ppId, sizeof rgb, &rgb);
}

BOOL DropFont(HWND hwnd, std::string_view fontNameSize) {
    std::string text(fontNameSize);
    return WinSetPresParam(hwnd, PP_FONTNAMESIZE, static_cast<ULONG>(text.size() + 1), text.data());
}

}  // namespace platform::sim
