// The task buttons and their flyovers: made from a fresh task-list snapshot each time the bar is shown or
// rebuilt, destroyed each time it hides.
#include <algorithm>

#include "bar/BarWindow.h"
#include "foundation/GuardedHeap.h"
#include "platform/win_controls.h"
#include "tasks/FlyoverWindow.h"
#include "tasks/TaskList.h"

namespace {

constexpr ULONG kMiniIconButtonStyle = BS_NOPOINTERFOCUS | BS_MINIICON;
constexpr ULONG kIconButtonStyle = BS_NOPOINTERFOCUS | BS_ICON;
static_assert(kMiniIconButtonStyle == 0x0820 && kIconButtonStyle == 0x0880);

}  // namespace

void BarWindow::CreateTaskButtons(ULONG requestedFirst) {
    const ULONG style = settings.useMiniIcon == 1 ? kMiniIconButtonStyle : kIconButtonStyle;
    pTaskList = new TaskList(settings.ZOrder, settings.fGCPMsg, settings.fGCPIndex);
    const ULONG n = pTaskList->Count();
    aswpButtons = static_cast<SWP*>(MemAllocZero(n, sizeof(SWP)));
    aswpFlyovers = static_cast<SWP*>(MemAllocZero(n, sizeof(SWP)));
    ahwndButtons = static_cast<HWND*>(MemAllocZero(n, sizeof(HWND)));
    apFlyovers = static_cast<FlyoverWindow**>(MemAllocZero(n, sizeof(FlyoverWindow*)));
    for (ULONG i = 0; i < n; ++i) {
        ahwndButtons[i] = CreateTaskButton(i, style);
        aswpButtons[i].hwnd = ahwndButtons[i];
        apFlyovers[i] = new FlyoverWindow(hwnd, pTaskList->Entry(i).pszTitle, i | kFlyoverIdBit);
        SWP size{};
        WinQueryWindowPos(apFlyovers[i]->Window(), &size);
        aswpFlyovers[i].hwnd = apFlyovers[i]->Window();
        aswpFlyovers[i].cx = size.cx;
        aswpFlyovers[i].cy = size.cy;
    }
    firstVisible = strip.cSlots >= n ? 0 : std::min(requestedFirst, n - strip.cSlots);
    ApplyButtonLayout();
}

// A plain icon button showing the task's icon, sized to one slot and hidden until placed.
HWND BarWindow::CreateTaskButton(ULONG i, ULONG style) {
    BTNCDATA data{sizeof(BTNCDATA), 0, 0, pTaskList->Entry(i).hptrIcon};
    return WinCreateWindow(hwnd, WC_BUTTON, "", style, 0, 0, cxButton, cyButton, hwnd, HWND_TOP, i, &data,
                           nullptr);
}

void BarWindow::DestroyTaskButtons() {
    if (pTaskList != nullptr) {
        const ULONG n = pTaskList->Count();
        for (ULONG i = 0; i < n; ++i) WinDestroyWindow(ahwndButtons[i]);
        if (ahwndButtons != nullptr) MemFree(ahwndButtons);
        for (ULONG i = 0; i < n; ++i) delete apFlyovers[i];
        if (apFlyovers != nullptr) MemFree(apFlyovers);
        delete pTaskList;
        ahwndButtons = nullptr;
        apFlyovers = nullptr;
        pTaskList = nullptr;
    }
    if (aswpButtons != nullptr) MemFree(aswpButtons);
    if (aswpFlyovers != nullptr) MemFree(aswpFlyovers);
    aswpButtons = nullptr;
    aswpFlyovers = nullptr;
}

void BarWindow::RebuildButtons() {
    WinEnableWindowUpdate(hwnd, FALSE);
    DestroyTaskButtons();
    CreateTaskButtons(firstVisible);
    WinEnableWindowUpdate(hwnd, TRUE);
    ShowOnTop();
}
