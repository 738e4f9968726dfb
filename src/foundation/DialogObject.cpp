#include "foundation/DialogObject.h"

#include "foundation/DialogCreateRecord.h"
#include "foundation/GuardedHeap.h"
#include "platform/win_dialogs.h"

DialogObject::DialogObject() : hwnd(NULLHANDLE) {}

DialogObject::~DialogObject() {
    if (WinIsWindow(WinQueryAnchorBlock(HWND_DESKTOP), hwnd)) WinDestroyWindow(hwnd);
}

MRESULT DialogObject::DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

HWND DialogObject::Load(HWND parent, HWND owner, HMODULE hmod, ULONG idDlg) {
    auto* record = static_cast<DialogCreateRecord*>(MemAlloc(sizeof(DialogCreateRecord)));
    record->cb = sizeof(DialogCreateRecord);
    record->object = this;
    // WM_INITDLG sets hwnd and releases the record; a dialog that never got that far leaves both to us.
    hwnd = NULLHANDLE;
    const HWND loaded = WinLoadDlg(parent, owner, SharedDialogProc, hmod, idDlg, record);
    if (hwnd == NULLHANDLE) MemFree(record);
    hwnd = loaded;
    return hwnd;
}

MRESULT DialogObject::SharedDialogProc(HWND w, ULONG msg, MPARAM mp1, MPARAM mp2) {
    DialogObject* object = nullptr;
    if (msg == WM_INITDLG) {
        // A dialog loaded with this procedure but without a record (not through Load) has no object.
        if (auto* record = static_cast<DialogCreateRecord*>(mp2)) {
            object = record->object;
            WinSetWindowPtr(w, QWL_USER, object);
            object->hwnd = w;
            MemFree(record);
        }
    } else {
        object = static_cast<DialogObject*>(WinQueryWindowPtr(w, QWL_USER));
    }
    if (object == nullptr) return WinDefDlgProc(w, msg, mp1, mp2);
    return object->DialogProc(msg, mp1, mp2);
}
