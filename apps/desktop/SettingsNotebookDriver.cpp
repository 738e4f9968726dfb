#include "SettingsNotebookDriver.h"

#include <string_view>

#include "platform/win.h"
#include "platform/win_notebook.h"
#include "resources/dialog.h"

namespace host {
namespace {

constexpr std::string_view kSettingsTitle = "Dravlen - Settings";

}  // namespace

HWND FindSettingsDialog() {
    for (HWND w = WinQueryWindow(HWND_DESKTOP, QW_TOP); w; w = WinQueryWindow(w, QW_NEXT)) {
        char text[64] = "";
        WinQueryWindowText(w, sizeof text, text);
        if (text == kSettingsTitle) return w;
    }
    return NULLHANDLE;
}

HWND TurnTo(HWND dialog, ULONG idDlg) {
    const HWND book = WinWindowFromID(dialog, IDC_NOTEBOOK);
    ULONG id = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, nullptr, MPFROM2SHORT(BKA_FIRST, 0)));
    while (id != 0 && LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEDATA, MPFROMLONG(id), nullptr)) != idDlg)
        id = LONGFROMMR(WinSendMsg(book, BKM_QUERYPAGEID, MPFROMLONG(id), MPFROM2SHORT(BKA_NEXT, 0)));
    WinSendMsg(book, BKM_TURNTOPAGE, MPFROMLONG(id), nullptr);
    return HWNDFROMMP(WinSendMsg(book, BKM_QUERYPAGEWINDOWHWND, MPFROMLONG(id), nullptr));
}

}  // namespace host
