#include "controls/Dialog.h"
#include "controls/StateTable.h"
#include "controls/TextMeasure.h"
#include "platform/win.h"

namespace platform::controls {
namespace {

StateTable<DialogState> gDialogs;

}  // namespace

DialogState& CreateDialogState(HWND hwnd) {
    return gDialogs.Create(hwnd);
}
DialogState* FindDialog(HWND hwnd) {
    return gDialogs.Find(hwnd);
}
void RemoveDialogState(HWND hwnd) {
    gDialogs.Remove(hwnd);
}

// A dialog unit is a quarter of the dialog font's average character width across and an eighth of its
// character height up.
POINTL DialogUnitsToPixels(LONG x, LONG y) {
    static const SIZEL charSize = DialogCharSize();
    return POINTL{x * charSize.cx / 4, y * charSize.cy / 8};
}

}  // namespace platform::controls

namespace platform::controls {

void MakeDialog(HWND hwnd, PFNWP pfnDlgProc, HWND initialFocus) {
    DialogState& state = CreateDialogState(hwnd);
    state.initialFocus = initialFocus;
    state.classProc = WinSubclassWindow(hwnd, pfnDlgProc);
}

HWND AddDialogItem(HWND dialog, PCSZ cls, PCSZ text, ULONG style, LONG x, LONG y, LONG cx, LONG cy,
                   ULONG id) {
    return WinCreateWindow(dialog, cls, text, style | WS_VISIBLE, x, y, cx, cy, dialog, HWND_BOTTOM, id,
                           nullptr, nullptr);
}

}  // namespace platform::controls
