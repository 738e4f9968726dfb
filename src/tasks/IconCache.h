// Icons of seamless WIN-OS/2 windows, read from their program files: loaded once per switch entry, held
// while the entry exists, freed when it leaves the switch list or the cache is deleted. Items are kept
// sorted by switch handle and found by binary search.
#pragma once

#include "foundation/HeapObject.h"
#include "platform/shl.h"

struct IconCacheItem {
    HSWITCH hswitch;
    HPOINTER hptr;
};

class IconCache : public HeapObject {
  public:
    // Holds the icon of every qualifying entry of the switch list.
    IconCache();
    // Frees every held icon.
    ~IconCache();

    IconCache(const IconCache&) = delete;
    IconCache& operator=(const IconCache&) = delete;

    // Loads and holds the program-file icon when the entry is a visible seamless window and none is held.
    void AddSwitchEntry(HSWITCH hswitch);
    void RemoveSwitchEntry(HSWITCH hswitch);
    HPOINTER Lookup(HSWITCH hswitch) const;

    LONG Count() const { return count; }
    // The item at `index`; an item without switch entry or icon for an index outside the cache.
    const IconCacheItem& Item(LONG index) const;

  private:
    LONG count = 0;
    IconCacheItem* items = nullptr;
};
