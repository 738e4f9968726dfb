#include "controls/FrameLayout.h"

#include "controls/ControlPainting.h"
#include "controls/Frame.h"
#include "platform/win.h"
#include "platform/win_frame.h"
#include "platform/win_menus.h"

namespace platform::controls {
namespace {

LONG SysValue(LONG sv) {
    return WinQuerySysValue(HWND_DESKTOP, sv);
}

void Place(HWND frame, ULONG id, LONG x, LONG y, LONG cx, LONG cy) {
    HWND control = WinWindowFromID(frame, id);
    if (control)
        WinSetWindowPos(control, NULLHANDLE, x, y, cx < 0 ? 0 : cx, cy < 0 ? 0 : cy, SWP_MOVE | SWP_SIZE);
}

bool HasTitleRow(HWND frame) {
    return WinWindowFromID(frame, FID_TITLEBAR) || WinWindowFromID(frame, FID_SYSMENU) ||
           WinWindowFromID(frame, FID_MINMAX);
}

LONG MinMaxWidth(HWND frame) {
    HWND minmax = WinWindowFromID(frame, FID_MINMAX);
    if (!minmax) return 0;
    return SysValue(SV_CXMINMAXBUTTON) * LONGFROMMR(WinSendMsg(minmax, MM_QUERYITEMCOUNT, nullptr, nullptr));
}

}  // namespace

LONG FrameBorderWidth(HWND frame) {
    const ULONG fcf = FrameCreateFlags(frame);
    const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
    if ((fcf & FCF_SIZEBORDER) || (style & FS_SIZEBORDER)) return SysValue(SV_CXSIZEBORDER);
    if ((fcf & FCF_DLGBORDER) || (style & FS_DLGBORDER)) return SysValue(SV_CXDLGFRAME);
    if ((fcf & FCF_BORDER) || (style & FS_BORDER)) return SysValue(SV_CXBORDER);
    return 0;
}

RECTL FrameClientRect(HWND frame) {
    RECTL rc = Inset(WindowRect(frame), FrameBorderWidth(frame));
    if (HasTitleRow(frame)) rc.yTop -= SysValue(SV_CYTITLEBAR);
    if (WinWindowFromID(frame, FID_MENU)) rc.yTop -= SysValue(SV_CYMENU);
    if (rc.yTop < rc.yBottom) rc.yTop = rc.yBottom;
    if (rc.xRight < rc.xLeft) rc.xRight = rc.xLeft;
    return rc;
}

void FormatFrame(HWND frame) {
    const RECTL inside = Inset(WindowRect(frame), FrameBorderWidth(frame));
    const LONG row = SysValue(SV_CYTITLEBAR);
    LONG left = inside.xLeft, right = inside.xRight, top = inside.yTop;
    if (HasTitleRow(frame)) {
        top -= row;
        if (WinWindowFromID(frame, FID_SYSMENU)) {
            Place(frame, FID_SYSMENU, left, top, row, row);
            left += row;
        }
        const LONG minmax = MinMaxWidth(frame);
        Place(frame, FID_MINMAX, right - minmax, top, minmax, row);
        right -= minmax;
        Place(frame, FID_TITLEBAR, left, top, right - left, row);
    }
    if (WinWindowFromID(frame, FID_MENU)) {
        top -= SysValue(SV_CYMENU);
        Place(frame, FID_MENU, inside.xLeft, top, inside.xRight - inside.xLeft, SysValue(SV_CYMENU));
    }
    const RECTL client = FrameClientRect(frame);
    Place(frame, FID_CLIENT, client.xLeft, client.yBottom, client.xRight - client.xLeft,
          client.yTop - client.yBottom);
}

}  // namespace platform::controls
