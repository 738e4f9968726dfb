// A copy of the system switch list, taken the one way every user takes it: ask the number of entries,
// allocate 4 + 100 bytes per entry on the guarded heap, ask again with that buffer, and trust the count
// written into it. An empty list takes no snapshot. The block is released with the object.
#pragma once

#include "platform/shl.h"

class SwitchListSnapshot {
  public:
    SwitchListSnapshot();
    ~SwitchListSnapshot();

    SwitchListSnapshot(const SwitchListSnapshot&) = delete;
    SwitchListSnapshot& operator=(const SwitchListSnapshot&) = delete;

    ULONG Count() const { return block ? block->cswentry : 0; }
    const SWENTRY& Entry(ULONG i) const { return Records()[i]; }

  private:
    const SWENTRY* Records() const { return reinterpret_cast<const SWENTRY*>(&block->aswentry[0]); }

    PSWBLOCK block = nullptr;
};

// The anchor block the task-list code passes where the platform asks for one: the desktop window's.
HAB DesktopAnchorBlock();
