// The dialog manager's record of each dialog window: the procedure of its class (which WinDefDlgProc passes
// messages on to) and how its modal loop ends.
#pragma once

#include "platform/types.h"

namespace platform::controls {

struct DialogState {
    PFNWP classProc = nullptr;
    HWND initialFocus = NULLHANDLE;
    bool dismissed = false;
    ULONG result = 0;
};

DialogState& CreateDialogState(HWND hwnd);
DialogState* FindDialog(HWND hwnd);
void RemoveDialogState(HWND hwnd);

// Dialog units to pixels, through the dialog font's average character size.
POINTL DialogUnitsToPixels(LONG x, LONG y);

}  // namespace platform::controls

namespace platform::controls {

// Makes a window built in code a dialog: subclassed by pfnDlgProc, run by WinProcessDlg.
void MakeDialog(HWND hwnd, PFNWP pfnDlgProc, HWND initialFocus);
// A visible control of a dialog built in code, owned by the dialog and placed below the controls made before
// it, so that the tab order is the order of creation. Position and size in pixels.
HWND AddDialogItem(HWND dialog, PCSZ cls, PCSZ text, ULONG style, LONG x, LONG y, LONG cx, LONG cy, ULONG id);

}  // namespace platform::controls
