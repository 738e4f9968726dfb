// Small calls on a dialog's controls by id, shared by the pages.
#pragma once

#include "platform/win.h"
#include "platform/win_controls.h"

inline MRESULT SendItem(HWND dialog, ULONG id, ULONG msg, MPARAM mp1 = nullptr, MPARAM mp2 = nullptr) {
    return WinSendMsg(WinWindowFromID(dialog, id), msg, mp1, mp2);
}

inline ULONG QueryItemCheck(HWND dialog, ULONG id) {
    return SHORT1FROMMR(SendItem(dialog, id, BM_QUERYCHECK));
}

inline void SetItemCheck(HWND dialog, ULONG id, ULONG checked) {
    SendItem(dialog, id, BM_SETCHECK, MPFROMSHORT(USHORT(checked)));
}
