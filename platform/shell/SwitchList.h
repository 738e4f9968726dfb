// The switch list's entries and the index from window to handle. Handles grow from 1 and are never reused,
// so the entries kept in handle order are in the order they were added. Thread-safe; nothing here sends
// messages (the callers notify the Window List once the lock is released).
#pragma once

#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/shl.h"

namespace platform::shell {

class SwitchList {
  public:
    static SwitchList& Get();

    // The new handle, 0 when every handle has been used.
    HSWITCH Add(const SWCNTRL& entry);
    bool Remove(HSWITCH hsw);
    bool Change(HSWITCH hsw, const SWCNTRL& entry);
    bool Query(HSWITCH hsw, SWCNTRL* entry) const;
    // An entry naming the window (the earliest added, unless entries were changed to name it), else 0.
    HSWITCH HandleOf(HWND hwnd) const;
    ULONG Count() const;
    // Writes up to `capacity` records after the count of `block`; returns how many it wrote.
    ULONG Snapshot(PSWBLOCK block, ULONG capacity) const;
    // Removes every entry naming the window; returns their handles.
    std::vector<HSWITCH> RemoveEntriesOf(HWND hwnd);

  private:
    void Index(HWND hwnd, HSWITCH hsw);
    void Unindex(HWND hwnd, HSWITCH hsw);

    mutable std::mutex mutex_;
    std::map<HSWITCH, SWCNTRL> entries_;
    std::unordered_map<HWND, HSWITCH> byWindow_;
    HSWITCH lastHandle_ = NULLHANDLE;
};

}  // namespace platform::shell
