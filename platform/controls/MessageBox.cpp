// WinMessageBox: a real modal window when someone sees the screen; otherwise the headless policy records
// and answers each box.
#include "controls/HeadlessMessageBoxes.h"
#include "controls/MessageBoxButtons.h"
#include "controls/MessageBoxWindow.h"
#include "platform/sim_msgbox.h"
#include "platform/win.h"
#include "platform/win_fail.h"
#include "platform/win_msgbox.h"

extern "C" ULONG WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                               ULONG flStyle) {
    if (platform::controls::MessageBoxButtons(flStyle).empty()) {
        return platform::Fail<ULONG>(PMERR_INVALID_FLAG, MBID_ERROR);
    }
    if (platform::sim::ScreenShown()) {
        return platform::controls::ShowMessageBoxWindow(hwndParent, hwndOwner, pszText, pszCaption, idWindow,
                                                        flStyle);
    }
    return platform::controls::ShowHeadlessMessageBox(hwndParent, hwndOwner, pszText, pszCaption, idWindow,
                                                      flStyle);
}
