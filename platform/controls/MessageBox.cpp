// WinMessageBox. With no one to see the screen, the headless policy records and answers each box.
#include "controls/HeadlessMessageBoxes.h"
#include "controls/MessageBoxButtons.h"
#include "platform/win.h"
#include "platform/win_msgbox.h"

extern "C" ULONG WinMessageBox(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                               ULONG flStyle) {
    if (platform::controls::MessageBoxButtons(flStyle).empty()) {
        WinSetErrorInfo(MAKEERRORID(SEVERITY_ERROR, PMERR_INVALID_FLAG), 0);
        return MBID_ERROR;
    }
    return platform::controls::ShowHeadlessMessageBox(hwndParent, hwndOwner, pszText, pszCaption, idWindow,
                                                      flStyle);
}
