// BarWindowProc: what the bar window does with each message, one short call per case.
#include "bar/BarMessages.h"
#include "bar/BarWindow.h"

MRESULT BarWindow::WindowProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_COMMAND:
            OnCommand(mp1, mp2);
            return nullptr;
        case WM_PAINT:
            OnPaint();
            return nullptr;
        case WM_TIMER:
            return OnTimer(msg, mp1, mp2);
        case WM_MENUEND:
            OnMenuEnd();
            return nullptr;
        case WM_CONTROLPOINTER:
            OnControlPointer(SHORT1FROMMP(mp1));
            break;
        case WM_MOUSEMOVE:
            OnMouseMove();
            break;
        case WM_CONTEXTMENU:
            return OnContextMenu();
        case BM_SHOW_HIDE:
            OnShowHide(mp1);
            return nullptr;
        case BM_BUTTON_MENU:
            OnButtonMenu(mp1);
            return nullptr;
        case BM_SWITCH_ADDED:
            OnSwitchEntryAdded(msg, mp1, mp2);
            return nullptr;
        case BM_SWITCH_CHANGED:
            OnSwitchEntryChanged(msg, mp1, mp2);
            return nullptr;
        case BM_SWITCH_REMOVED:
            OnSwitchEntryRemoved(msg, mp1, mp2);
            return nullptr;
        case BM_REFRESH:
            OnRefresh(msg, mp1, mp2);
            return nullptr;
        case BM_HOTKEY_STEP:
        case BM_HOTKEY_END:
            ForwardToCycleWindow(msg, mp1, mp2);
            return nullptr;
        case BM_START_DELAY:
            OnStartDelay();
            return nullptr;
        case BM_DELAY_EXPIRED:
            return nullptr;
    }
    return DefaultProc(msg, mp1, mp2);
}
