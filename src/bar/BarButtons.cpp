// The task buttons and their flyovers: made from a fresh task-list snapshot each time the bar is shown or
// rebuilt, destroyed each time it hides.
#include <algorithm>

#include "bar/BarWindow.h"
#include "bar/ButtonProc.h"
#include "bar/TaskButton.h"
#include "foundation/GuardedHeap.h"
#include "platform/win_controls.h"
#include "tasks/FlyoverWindow.h"
#include "tasks/TaskList.h"

namespace {

constexpr ULONG kMiniIconButtonStyle = BS_NOPOINTERFOCUS | BS_MINIICON;
constexpr ULONG kIconButtonStyle = BS_NOPOINTERFOCUS | BS_ICON;
static_assert(kMiniIconButtonStyle == 0x0820 && kIconButtonStyle == 0x0880);

}  // namespace

// Builds the snapshot, then parallel arrays indexed by task: button, flyover and a position record
// for each. ApplyButtonLayout runs last because it needs every record's window handle and the
// final firstVisible.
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
        // The flyover's own size is recorded now because PlaceButton needs it to centre the
        // flyover on its button.
        WinQueryWindowPos(apFlyovers[i]->Window(), &size);
        aswpFlyovers[i].hwnd = apFlyovers[i]->Window();
        aswpFlyovers[i].cx = size.cx;
        aswpFlyovers[i].cy = size.cy;
    }
    // Limits the start so that the last slots stay filled: with 10 tasks, 6 slots and a request
    // for 7, it becomes 4. The first test also keeps the unsigned n - cSlots from wrapping when
    // all tasks fit.
    firstVisible = strip.cSlots >= n ? 0 : std::min(requestedFirst, n - strip.cSlots);
    ApplyButtonLayout();
}

// The task's icon button, sized to one slot and hidden until placed, with its record and TaskButtonProc.
HWND BarWindow::CreateTaskButton(ULONG i, ULONG style) {
    auto* record = static_cast<TaskButtonData*>(MemAlloc(sizeof(TaskButtonData)));
    *record = TaskButtonData{this, 0, 0, cyButton, cxButton};
    ButtonProc();
    BTNCDATA data{sizeof(BTNCDATA), 0, 0, pTaskList->Entry(i).hptrIcon};
    // The window id is the task index, which is how OnCommand and OnControlPointer know the task
    // without a lookup.
    const HWND hwndButton = WinCreateWindow(hwnd, WC_BUTTON, "", style, 0, 0, cxButton, cyButton, hwnd,
                                            HWND_TOP, i, &data, nullptr);
    // The record is attached before subclassing, so it is in place when TaskButtonProc gets its
    // first message.
    WinSetWindowPtr(hwndButton, QWL_USER, record);
    WinSubclassWindow(hwndButton, TaskButtonProc);
    return hwndButton;
}

void BarWindow::DestroyTaskButtons() {
    // A build cut short by a failure leaves arrays missing or partly filled (they start zeroed).
    if (pTaskList != nullptr) {
        // The count comes from the list, so the list is deleted only after both loops have used
        // it.
        const ULONG n = pTaskList->Count();
        if (ahwndButtons != nullptr) {
            for (ULONG i = 0; i < n; ++i) WinDestroyWindow(ahwndButtons[i]);
            MemFree(ahwndButtons);
        }
        if (apFlyovers != nullptr) {
            for (ULONG i = 0; i < n; ++i) delete apFlyovers[i];
            MemFree(apFlyovers);
        }
        delete pTaskList;
        // Clearing the pointers makes a second call harmless and lets the next build start from
        // nothing.
        ahwndButtons = nullptr;
        apFlyovers = nullptr;
        pTaskList = nullptr;
    }
    // These two arrays hold plain records and need no count, so they are released outside the
    // task-list block.
    if (aswpButtons != nullptr) MemFree(aswpButtons);
    if (aswpFlyovers != nullptr) MemFree(aswpFlyovers);
    aswpButtons = nullptr;
    aswpFlyovers = nullptr;
}

void BarWindow::RebuildButtons() {
    // Updating is off while the buttons are replaced, so the intermediate states are not drawn.
    WinEnableWindowUpdate(hwnd, FALSE);
    DestroyTaskButtons();
    // firstVisible survives the destruction, so the scroll position is kept unless the new list is
    // too short for it.
    CreateTaskButtons(firstVisible);
    WinEnableWindowUpdate(hwnd, TRUE);
    ShowOnTop();
}
