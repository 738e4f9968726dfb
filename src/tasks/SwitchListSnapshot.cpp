/*
 * Copies the switch list into one heap block whose size comes from a first query for the count.
 */
#include "tasks/SwitchListSnapshot.h"

#include <cstddef>

#include "foundation/GuardedHeap.h"
#include "platform/win.h"

HAB DesktopAnchorBlock() {
    return WinQueryAnchorBlock(HWND_DESKTOP);
}

SwitchListSnapshot::SwitchListSnapshot() {
    const HAB hab = DesktopAnchorBlock();
    const ULONG count = WinQuerySwitchList(hab, nullptr, 0);
    if (count == 0) return;
    const ULONG size = offsetof(SWBLOCK, aswentry) + count * sizeof(SWENTRY);
    block = static_cast<PSWBLOCK>(MemAlloc(size));
    if (!block) return;
    // Should the second query fill in nothing, Count() answers 0 instead of reading uninitialised
    // memory.
    block->cswentry = 0;
    WinQuerySwitchList(hab, block, size);
}

SwitchListSnapshot::~SwitchListSnapshot() {
    if (block) MemFree(block);
}
