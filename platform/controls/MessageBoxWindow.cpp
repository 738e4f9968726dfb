#include "controls/MessageBoxWindow.h"

#include <algorithm>
#include <string>

#include "controls/Dialog.h"
#include "controls/MessageBoxButtons.h"
#include "controls/TextMeasure.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_frame.h"
#include "platform/win_msgbox.h"

namespace platform::controls {
namespace {

constexpr LONG kMargin = 10;
constexpr LONG kButtonWidth = 70;
constexpr LONG kButtonHeight = 24;
constexpr LONG kTextWidth = 300;
constexpr USHORT kTextId = 100;

const char* ButtonText(ULONG mbid) {
    switch (mbid) {
        case MBID_OK:
            return "OK";
        case MBID_CANCEL:
            return "Cancel";
        case MBID_ABORT:
            return "~Abort";
        case MBID_RETRY:
            return "~Retry";
        case MBID_IGNORE:
            return "~Ignore";
        case MBID_YES:
            return "~Yes";
        case MBID_NO:
            return "~No";
        case MBID_ENTER:
            return "Enter";
        default:
            return "Help";
    }
}

LONG IconFor(ULONG style) {
    switch (style & MB_ICON_MASK) {
        case MB_ICONQUESTION:
            return SPTR_ICONQUESTION;
        case MB_ICONEXCLAMATION:
            return SPTR_ICONWARNING;
        case MB_ICONASTERISK:
            return SPTR_ICONINFORMATION;
        case MB_ICONHAND:
            return SPTR_ICONERROR;
        default:
            return 0;
    }
}

// A command of one of the box's buttons ends it with that answer; others (Esc without a Cancel button) do
// not.
MRESULT BoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_COMMAND) {
        if (WinWindowFromID(hwnd, SHORT1FROMMP(mp1))) WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
        return nullptr;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// Lines of text: the box's text wraps at kTextWidth and breaks at carriage returns and line feeds.
LONG TextHeight(const std::string& text) {
    const LONG lineHeight = MeasureText("X").cy;
    LONG lines = 0;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        lines += std::max<LONG>(
            1, (MeasureText(text.substr(start, end - start)).cx + kTextWidth - 1) / kTextWidth);
        start = end + 1;
    }
    return lines * lineHeight;
}

struct Layout {
    LONG cx, cy, textTop;
};

Layout Measure(const std::string& text, size_t buttons, bool icon) {
    const LONG border = WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME);
    const LONG title = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
    const LONG iconSize = icon ? WinQuerySysValue(HWND_DESKTOP, SV_CXICON) + kMargin : 0;
    const LONG buttonsWidth = LONG(buttons) * (kButtonWidth + kMargin) + kMargin;
    const LONG cx = std::max(buttonsWidth, kTextWidth + iconSize + 2 * kMargin) + 2 * border;
    const LONG body = std::max(TextHeight(text), icon ? WinQuerySysValue(HWND_DESKTOP, SV_CYICON) : 0);
    const LONG cy = 2 * border + title + 3 * kMargin + kButtonHeight + body;
    return Layout{cx, cy, cy - border - title - kMargin};
}

HWND CreateBox(HWND parent, HWND owner, const std::string& text, PCSZ caption, ULONG idWindow, ULONG style,
               HWND& defaultButton) {
    FRAMECDATA data{sizeof(FRAMECDATA), FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, 0, 0};
    const LONG iconId = IconFor(style);
    const auto buttons = MessageBoxButtons(style);
    const Layout layout = Measure(text, buttons.size(), iconId != 0);
    const LONG x = (WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN) - layout.cx) / 2;
    const LONG y = (WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - layout.cy) / 2;
    HWND box = WinCreateWindow(parent, WC_FRAME, caption, 0, x, y, layout.cx, layout.cy, owner, HWND_TOP,
                               idWindow, &data, nullptr);
    if (!box) return NULLHANDLE;
    const LONG border = WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME);
    LONG textLeft = border + kMargin;
    if (iconId) {
        const LONG size = WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
        HWND icon =
            AddDialogItem(box, WC_STATIC, "", SS_ICON, textLeft, layout.textTop - size, size, size, 0);
        WinSendMsg(icon, SM_SETHANDLE, MPFROMLONG(WinQuerySysPointer(HWND_DESKTOP, iconId, FALSE)), nullptr);
        textLeft += size + kMargin;
    }
    const LONG textBottom = border + 2 * kMargin + kButtonHeight;
    AddDialogItem(box, WC_STATIC, text.c_str(), SS_TEXT | DT_WORDBREAK, textLeft, textBottom,
                  layout.cx - textLeft - border - kMargin, layout.textTop - textBottom, kTextId);
    const ULONG answer = MessageBoxDefaultAnswer(style);
    LONG bx = border + kMargin;
    for (ULONG mbid : buttons) {
        const ULONG bs = BS_PUSHBUTTON | WS_TABSTOP | (mbid == answer ? BS_DEFAULT : 0) |
                         (bx == border + kMargin ? WS_GROUP : 0);
        HWND button = AddDialogItem(box, WC_BUTTON, ButtonText(mbid), bs, bx, border + kMargin, kButtonWidth,
                                    kButtonHeight, mbid);
        if (mbid == answer) defaultButton = button;
        bx += kButtonWidth + kMargin;
    }
    return box;
}

}  // namespace

ULONG ShowMessageBoxWindow(HWND hwndParent, HWND hwndOwner, PCSZ pszText, PCSZ pszCaption, ULONG idWindow,
                           ULONG flStyle) {
    std::string text = pszText ? pszText : "";
    HWND defaultButton = NULLHANDLE;
    HWND box = CreateBox(hwndParent ? hwndParent : HWND_DESKTOP, hwndOwner, text,
                         pszCaption ? pszCaption : "Error", idWindow, flStyle, defaultButton);
    if (!box) return MBID_ERROR;
    MakeDialog(box, BoxProc, defaultButton);
    if (flStyle & MB_SYSTEMMODAL) WinSetSysModalWindow(HWND_DESKTOP, box);
    const ULONG answer = WinProcessDlg(box);
    if (flStyle & MB_SYSTEMMODAL) WinSetSysModalWindow(HWND_DESKTOP, NULLHANDLE);
    WinDestroyWindow(box);
    return answer == DID_ERROR ? MBID_ERROR : answer;
}

}  // namespace platform::controls
