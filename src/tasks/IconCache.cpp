#include "tasks/IconCache.h"

#include "platform/gpi.h"
#include "tasks/SeamlessIcon.h"
#include "tasks/SortedArray.h"
#include "tasks/SwitchListSnapshot.h"

namespace {

SearchResult FindItem(const IconCacheItem* items, LONG count, HSWITCH hswitch) {
    return BinarySearch(
        items, count, [hswitch](const IconCacheItem& item) { return CompareHandles(hswitch, item.hswitch); });
}

}  // namespace

const IconCacheItem& IconCache::Item(LONG index) const {
    static const IconCacheItem noItem = {NULLHANDLE, NULLHANDLE};
    return index >= 0 && index < count ? items[index] : noItem;
}

IconCache::IconCache() {
    SwitchListSnapshot snapshot;
    for (ULONG i = 0; i < snapshot.Count(); ++i) AddSwitchEntry(snapshot.Entry(i).hswitch);
}

IconCache::~IconCache() {
    for (LONG i = 0; i < count; ++i) WinFreeFileIcon(items[i].hptr);
    if (items) MemFree(items);
}

void IconCache::AddSwitchEntry(HSWITCH hswitch) {
    const SearchResult at = FindItem(items, count, hswitch);
    if (at.found) return;
    SWCNTRL entry;
    if (WinQuerySwitchEntry(hswitch, &entry) != NO_ERROR) return;
    if (!(entry.uchVisibility & SWL_VISIBLE) || entry.bProgType != PROG_WINDOWEDVDM) return;
    const HPOINTER hptr = LoadSeamlessIcon(entry.hwnd);
    if (hptr) InsertAt(items, count, at.index, IconCacheItem{hswitch, hptr});
}

void IconCache::RemoveSwitchEntry(HSWITCH hswitch) {
    const SearchResult at = FindItem(items, count, hswitch);
    if (!at.found) return;
    WinFreeFileIcon(items[at.index].hptr);
    RemoveAt(items, count, at.index);
}

HPOINTER IconCache::Lookup(HSWITCH hswitch) const {
    const SearchResult at = FindItem(items, count, hswitch);
    return at.found ? items[at.index].hptr : NULLHANDLE;
}
