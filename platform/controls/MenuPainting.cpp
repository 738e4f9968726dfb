#include "controls/MenuPainting.h"

#include "controls/ControlPainting.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_menus.h"

namespace platform::controls {
namespace {

void PaintItem(HPS hps, const RECTL& rc, const MenuItem& item, bool selected) {
    if (item.style & MIS_SEPARATOR) {
        const LONG y = (rc.yBottom + rc.yTop) / 2;
        const RECTL line{rc.xLeft + 2, y, rc.xRight - 2, y + 1};
        WinFillRect(hps, &line, SYSCLR_BUTTONDARK);
        return;
    }
    if (selected) WinFillRect(hps, &rc, SYSCLR_MENUHILITEBGND);
    const LONG color = item.attributes & MIA_DISABLED ? SYSCLR_MENUDISABLEDTEXT
                       : selected                     ? SYSCLR_MENUHILITE
                                                      : SYSCLR_MENUTEXT;
    RECTL text{rc.xLeft + 8, rc.yBottom, rc.xRight - 8, rc.yTop};
    WinDrawText(hps, -1, item.text.c_str(), &text, color, 0, DT_LEFT | DT_VCENTER | DT_MNEMONIC);
}

// The system menu's button: the frame's icon, or a bar when it has none.
void PaintTitleButton(HPS hps, HWND hwnd) {
    const RECTL rc = WindowRect(hwnd);
    WinFillRect(hps, &rc, SYSCLR_BUTTONMIDDLE);
    DrawEdges(hps, rc, true);
    HPOINTER icon = LONGFROMMR(WinSendMsg(WinQueryWindow(hwnd, QW_OWNER), WM_QUERYICON, nullptr, nullptr));
    if (icon) {
        WinDrawPointer(hps, (rc.xRight - 16) / 2, (rc.yTop - 16) / 2, icon, DP_MINI);
        return;
    }
    const LONG y = rc.yTop / 2;
    const RECTL bar{rc.xLeft + 4, y - 1, rc.xRight - 4, y + 2};
    WinFillRect(hps, &bar, SYSCLR_BUTTONDARK);
}

}  // namespace

void PaintMenu(HWND hwnd, const MenuState& state) {
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    if (hps == NULLHANDLE) return;
    const ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
    if (style & MS_TITLEBUTTON) {
        PaintTitleButton(hps, hwnd);
    } else {
        const RECTL rc = WindowRect(hwnd);
        WinFillRect(hps, &rc, SYSCLR_MENU);
        if (!(style & MS_ACTIONBAR)) DrawEdges(hps, rc, true);
        for (size_t i = 0; i < state.items.size(); ++i) {
            PaintItem(hps, ItemRect(hwnd, state, i), state.items[i], LONG(i) == state.selected);
        }
    }
    WinEndPaint(hps);
}

}  // namespace platform::controls
