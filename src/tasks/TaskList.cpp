// Building task lists: the two orders for display and the plain list.
#include "tasks/TaskList.h"

#include <cstring>

#include "foundation/GuardedHeap.h"
#include "platform/win.h"
#include "tasks/IgnoreList.h"
#include "tasks/SwitchListSnapshot.h"
#include "tasks/TaskIcon.h"
#include "tasks/TaskListContext.h"
#include "tasks/TaskTitle.h"

namespace {

bool IsIgnored(HSWITCH hswitch) {
    const IgnoreList* ignoreList = TaskListContext::Get().ignoreList;
    return ignoreList && ignoreList->Contains(hswitch);
}

// A record of the snapshot becomes a task when its window exists, it is visible and it is not ignored.
bool IsAdmitted(const SWENTRY& record) {
    return WinIsWindow(DesktopAnchorBlock(), record.swctl.hwnd) &&
           (record.swctl.uchVisibility & SWL_VISIBLE) && !IsIgnored(record.hswitch);
}

// Calls `visit` for each child of the desktop, topmost first.
template <typename Visit>
void ForEachTopLevelWindow(Visit visit) {
    const HENUM henum = WinBeginEnumWindows(HWND_DESKTOP);
    while (const HWND hwnd = WinGetNextWindow(henum)) visit(hwnd);
    WinEndEnumWindows(henum);
}

}  // namespace

TaskList::TaskList() = default;

const TaskEntry& TaskList::Entry(ULONG i) const {
    static char noTitle[] = "";
    static const TaskEntry noEntry = {NULLHANDLE, NULLHANDLE, NULLHANDLE, noTitle};
    return i < count ? entries[i] : noEntry;
}

TaskList::TaskList(BOOL fZOrder, BOOL fGcpMsg, BOOL fGcpIndex) {
    if (fZOrder) {
        BuildInZOrder(fGcpMsg, fGcpIndex);
    } else {
        BuildInSwitchListOrder(fGcpMsg, fGcpIndex);
    }
}

TaskList* TaskList::FromSwitchList() {
    auto* list = new TaskList();
    list->fPlain = TRUE;
    SwitchListSnapshot snapshot;
    for (ULONG i = 0; i < snapshot.Count(); ++i) {
        if (IsAdmitted(snapshot.Entry(i))) list->AddPlainEntry(snapshot.Entry(i));
    }
    return list;
}

TaskList::~TaskList() {
    for (ULONG i = 0; i < count; ++i) MemFree(entries[i].pszTitle);
    if (entries) MemFree(entries);
}

void TaskList::BuildInSwitchListOrder(BOOL fGcpMsg, BOOL fGcpIndex) {
    {
        SwitchListSnapshot snapshot;
        for (ULONG i = 0; i < snapshot.Count(); ++i) {
            const SWENTRY& record = snapshot.Entry(i);
            if (IsAdmitted(record)) AddFullEntry(record.swctl, record.hswitch);
        }
    }
    AddGcpWindows(fGcpMsg, fGcpIndex);
}

void TaskList::AddGcpWindows(BOOL fGcpMsg, BOOL fGcpIndex) {
    ForEachTopLevelWindow([&](HWND hwnd) {
        if (WinQuerySwitchHandle(hwnd, 0) == NULLHANDLE && IsGcpWindow(hwnd, fGcpMsg, fGcpIndex))
            AddGcpWindow(hwnd);
    });
}

// Only entries whose window is a direct child of the desktop can be met this way.
void TaskList::BuildInZOrder(BOOL fGcpMsg, BOOL fGcpIndex) {
    ForEachTopLevelWindow([&](HWND hwnd) {
        const HSWITCH hswitch = WinQuerySwitchHandle(hwnd, 0);
        if (hswitch == NULLHANDLE) {
            if (IsGcpWindow(hwnd, fGcpMsg, fGcpIndex)) AddGcpWindow(hwnd);
            return;
        }
        SWCNTRL record;
        if (IsIgnored(hswitch) || WinQuerySwitchEntry(hswitch, &record) != NO_ERROR) return;
        if (record.uchVisibility & SWL_VISIBLE) AddFullEntry(record, hswitch);
    });
}

// A Golden CommPass window has no switch entry: it stands in as a PM program without title or icon.
void TaskList::AddGcpWindow(HWND hwnd) {
    SWCNTRL record{};
    record.hwnd = hwnd;
    record.bProgType = PROG_PM;
    AddFullEntry(record, NULLHANDLE);
}

void TaskList::AddFullEntry(const SWCNTRL& record, HSWITCH hswitch) {
    TaskEntry& entry = Append();
    entry.hwnd = record.hwnd;
    entry.hswitch = hswitch;
    entry.pszTitle = ComposeTitle(record.hwnd, record.szSwtitle);
    entry.hptrIcon = ChooseIcon(record, hswitch, ObjectFromFrame(record.hwnd));
    ++count;
}

void TaskList::AddPlainEntry(const SWENTRY& record) {
    TaskEntry& entry = Append();
    entry.hwnd = record.swctl.hwnd;
    entry.hswitch = record.hswitch;
    entry.hptrIcon = record.swctl.hwndIcon;
    entry.pszTitle = CopySwitchTitle(record.swctl.szSwtitle);
    ++count;
}

// The array grows by one record per entry; the new record is counted once it is complete.
TaskEntry& TaskList::Append() {
    entries = static_cast<TaskEntry*>(MemRealloc(entries, (count + 1) * sizeof(TaskEntry)));
    entries[count] = TaskEntry{};
    return entries[count];
}
