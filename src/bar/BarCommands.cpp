// WM_COMMAND: the bar menu's commands, the arrows' scroll steps and the task buttons' clicks. Commands that
// arrive while the bar is hidden are dropped.
#include "bar/BarWindow.h"
#include "bar/HookImports.h"
#include "foundation/ErrorBox.h"
#include "platform/win_controls.h"
#include "tasks/TaskList.h"

void BarWindow::OnCommand(MPARAM mp1, MPARAM mp2) {
    if (!fShown) return;
    const USHORT id = SHORT1FROMMP(mp1);
    switch (id) {
        case IDM_SETTINGS:
            OpenSettings();
            return;
        case IDM_SHUTDOWN:
            Shutdown();
            return;
        case IDM_HELP:
            RequestHelp(IDH_DRAVLEN);
            return;
        case IDM_CLOSE_ALL:
            pTaskList->CloseAll();
            return;
        case IDM_MINIMIZE_ALL:
            pTaskList->MinimizeAll();
            return;
        case ID_ARROW_LOW:
            Scroll(settings.fReversed ? 1 : -1);
            return;
        case ID_ARROW_HIGH:
            Scroll(settings.fReversed ? -1 : 1);
            return;
    }
    if (SHORT1FROMMP(mp2) == CMDSRC_PUSHBUTTON) SwitchToTask(id);
}

// One step towards the start (-1) or the end (+1) of the task list; a step out of range is dropped.
void BarWindow::Scroll(LONG step) {
    const ULONG n = TaskCount();
    const ULONG lastFirst = n > strip.cSlots ? n - strip.cSlots : 0;
    if (step < 0 && firstVisible == 0) return;
    if (step > 0 && firstVisible >= lastFirst) return;
    firstVisible += step;
    ApplyButtonLayout();
}

void BarWindow::SwitchToTask(ULONG i) {
    if (i >= TaskCount()) return;
    Hook().HookEnableInputHook(FALSE);
    pTaskList->SwitchTo(i);
    ShowOnTop();
    if (hwndFlyover != NULLHANDLE) WinSetWindowPos(hwndFlyover, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_SHOW);
    Hook().HookEnableInputHook(TRUE);
}

void BarWindow::Shutdown() {
    if (!WinPostMsg(hwndAgent, WM_CLOSE, nullptr, nullptr))
        PmErrorBox("Error posting close message to WPS object.");
}
