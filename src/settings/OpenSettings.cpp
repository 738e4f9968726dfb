// The bar's command "~Dravlen settings": runs the settings notebook modally on the bar thread, whose own
// messages keep flowing through the dialog's loop, and lays the bar out again after Ok.
#include "bar/BarWindow.h"
#include "foundation/GuardedHeap.h"
#include "platform/win_dialogs.h"
#include "settings/SettingsNotebook.h"

void BarWindow::OpenSettings() {
    if (fNotebookOpen) {
        WinAlarm(HWND_DESKTOP, WA_WARNING);
        return;
    }
    fNotebookOpen = TRUE;
    auto* record = static_cast<SettingsNotebook*>(MemAllocZero(1, sizeof(SettingsNotebook)));
    record->cb = sizeof(SettingsNotebook);
    record->bar = this;
    if (WinDlgBox(HWND_DESKTOP, NULLHANDLE, SettingsDialogProc, hmodResources, IDD_SETTINGS, record) != 0) {
        ComputeBarGeometry();
        if (fShown) {
            iFlyover = kNoFlyover;
            hwndFlyover = NULLHANDLE;
            RebuildButtons();
        }
    }
    fNotebookOpen = FALSE;
}
