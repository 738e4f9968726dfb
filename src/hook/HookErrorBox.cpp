/*
 * Shows PM's last error for the given anchor block, or a fixed text when there is none. The
 * message text points into the error block, so the block is freed only after the box has closed.
 */
#include "HookErrorBox.h"

#include "platform/win.h"
#include "platform/win_msgbox.h"

static_assert(HOOK_ERROR_BOX_STYLE == (MB_OK | MB_ERROR | MB_SYSTEMMODAL | MB_MOVEABLE));

namespace {

// The first message text of the error information.
PCSZ FirstMessageText(const ERRINFO& info) {
    const auto* block = reinterpret_cast<const char*>(&info);
    // Two steps: offaoffszMsg leads to an array of 16-bit offsets, and its first entry leads to
    // the text.
    const auto* offsets = reinterpret_cast<const USHORT*>(block + info.offaoffszMsg);
    return block + offsets[0];
}

void ShowBox(PCSZ pszText, PCSZ pszCaption) {
    WinMessageBox(HWND_DESKTOP, NULLHANDLE, pszText, pszCaption, 0, HOOK_ERROR_BOX_STYLE);
}

}  // namespace

void HookErrorBox(HAB hab, PCSZ pszCaption) {
    PERRINFO info = WinGetErrorInfo(hab);
    if (info == nullptr) {
        ShowBox("No error information available.", pszCaption);
        return;
    }
    ShowBox(FirstMessageText(*info), pszCaption);
    WinFreeErrorInfo(info);
}
