// The bar's model of the switch list: an immutable snapshot of the tasks in display order, each with its
// frame, switch handle, title and icon, and the window actions on one task or on all of them. A list is
// never updated: its owner deletes it and builds a new one. An entry's index is its identity.
//
// Lists for display take their tasks in Z-order or in switch-list order, with the Golden CommPass windows
// that have no switch entry; a plain list (FromSwitchList) takes the switch list as it stands. Every build
// reads the TaskListContext, which must be set up.
#pragma once

#include "foundation/HeapObject.h"
#include "platform/shl.h"
#include "tasks/TaskEntry.h"

// Window actions that apply to a task (QueryTaskActions).
inline constexpr ULONG TA_MINIMIZE = 0x02;
inline constexpr ULONG TA_MAXIMIZE = 0x04;
inline constexpr ULONG TA_HIDE = 0x08;
inline constexpr ULONG TA_RESTORE = 0x10;

class TaskList : public HeapObject {
  public:
    // A list for display: in Z-order when fZOrder, else in switch-list order followed by the Golden
    // CommPass windows; fGcpMsg admits its message windows, fGcpIndex its index windows.
    TaskList(BOOL fZOrder, BOOL fGcpMsg, BOOL fGcpIndex);
    // The plain list: switch-list order, switch entries only, titles and icons as the switch list has them.
    static TaskList* FromSwitchList();
    // Frees the titles and the array; icons belong to others.
    ~TaskList();

    TaskList(const TaskList&) = delete;
    TaskList& operator=(const TaskList&) = delete;

    ULONG Count() const { return count; }
    // Entry i; an index past the count (a stale button, say) gives an entry without window, switch entry,
    // icon or title text.
    const TaskEntry& Entry(ULONG i) const;
    BOOL IsPlain() const { return fPlain; }

    // The operations on task i treat an index past the count as a task whose window is gone.
    // 0 when done, 1 when the window is gone (the warning alarm sounds).
    ULONG SwitchTo(ULONG i) const;
    void CloseTask(ULONG i) const;
    // Non-zero when the task was minimized or hidden.
    BOOL MinimizeTask(ULONG i) const;
    ULONG QueryTaskActions(ULONG i) const;
    // Act on the switch list as it is now (a plain list), last entry first.
    void MinimizeAll() const;
    void CloseAll() const;

  private:
    TaskList();
    void BuildInSwitchListOrder(BOOL fGcpMsg, BOOL fGcpIndex);
    void BuildInZOrder(BOOL fGcpMsg, BOOL fGcpIndex);
    void AddGcpWindows(BOOL fGcpMsg, BOOL fGcpIndex);
    void AddGcpWindow(HWND hwnd);
    void AddFullEntry(const SWCNTRL& record, HSWITCH hswitch);
    void AddPlainEntry(const SWENTRY& record);
    TaskEntry& Append();

    ULONG count = 0;
    TaskEntry* entries = nullptr;
    BOOL fPlain = FALSE;
};

// Whether a top-level window without a switch entry is a visible Golden CommPass window of an admitted kind:
// its client's class is "READMSG" (admitted by fGcpMsg) or "GCP_Listbox" (fGcpIndex), exactly.
bool IsGcpWindow(HWND hwnd, BOOL fGcpMsg, BOOL fGcpIndex);
