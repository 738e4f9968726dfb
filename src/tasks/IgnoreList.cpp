// The ignore list's operations on titles, handles and switch entries.
#include "tasks/IgnoreList.h"

#include <cstring>

#include "tasks/SortedArray.h"

namespace {

SearchResult FindTitle(const IgnoreTitle* titles, LONG count, PCSZ pszTitle) {
    return BinarySearch(titles, count,
                        [pszTitle](const IgnoreTitle& slot) { return std::strcmp(pszTitle, slot.pszTitle); });
}

SearchResult FindHandle(const HSWITCH* handles, LONG count, HSWITCH hswitch) {
    return BinarySearch(handles, count,
                        [hswitch](HSWITCH element) { return CompareHandles(hswitch, element); });
}

// The entry's title, terminated whatever the platform left in the record.
PCSZ TitleOf(SWCNTRL& entry) {
    entry.szSwtitle[sizeof entry.szSwtitle - 1] = '\0';
    return entry.szSwtitle;
}

void WriteState(HSWITCH hswitch, SWCNTRL& entry, BOOL fInvisible, BOOL fNotJumpable) {
    entry.uchVisibility = fInvisible ? SWL_INVISIBLE : SWL_VISIBLE;
    entry.fbJump = fNotJumpable ? SWL_NOTJUMPABLE : SWL_JUMPABLE;
    WinChangeSwitchEntry(hswitch, &entry);
}

}  // namespace

bool IgnoreList::Contains(HSWITCH hswitch) const {
    return FindHandle(handles, handleCount, hswitch).found;
}

bool IgnoreList::OnSwitchEntryAdded(HSWITCH hswitch) {
    if (Contains(hswitch)) return true;
    SWCNTRL entry;
    if (WinQuerySwitchEntry(hswitch, &entry) != NO_ERROR) return true;
    const SearchResult title = FindTitle(titles, titleCount, TitleOf(entry));
    if (!title.found) return false;
    Ignore(title.index, hswitch, entry);
    return true;
}

void IgnoreList::IgnoreSwitchEntry(HSWITCH hswitch) {
    SWCNTRL entry;
    if (Contains(hswitch) || WinQuerySwitchEntry(hswitch, &entry) != NO_ERROR) return;
    const SearchResult title = FindTitle(titles, titleCount, TitleOf(entry));
    if (!title.found)
        InsertAt(titles, titleCount, title.index, IgnoreTitle{MemStrDup(entry.szSwtitle), nullptr});
    Ignore(title.index, hswitch, entry);
}

void IgnoreList::RemoveTitle(PCSZ pszTitle) {
    const SearchResult title = FindTitle(titles, titleCount, pszTitle);
    if (!title.found) return;
    IgnoreNode* nodes = titles[title.index].nodes;
    MemFree(titles[title.index].pszTitle);
    RemoveAt(titles, titleCount, title.index);
    for (IgnoreNode* node = nodes; node; node = node->next) RemoveHandle(node->hswitch);
    ReleaseNodes(nodes, true);
}

void IgnoreList::OnSwitchEntryRemoved(HSWITCH hswitch) {
    if (!Contains(hswitch)) return;
    RemoveHandle(hswitch);
    for (LONG i = 0; i < titleCount; ++i) {
        for (IgnoreNode* node = titles[i].nodes; node; node = node->next) {
            if (node->hswitch != hswitch) continue;
            if (node->prev)
                node->prev->next = node->next;
            else
                titles[i].nodes = node->next;
            if (node->next) node->next->prev = node->prev;
            MemFree(node);
            return;
        }
    }
}

void IgnoreList::SetFlags(BOOL fInvisible, BOOL fNotJumpable) {
    if (fInvisible == fIgnoreInvisible && fNotJumpable == fIgnoreNotJumpable) return;
    for (LONG i = 0; i < handleCount; ++i) {
        SWCNTRL entry;
        if (WinQuerySwitchEntry(handles[i], &entry) == NO_ERROR)
            WriteState(handles[i], entry, fInvisible, fNotJumpable);
    }
    fIgnoreInvisible = fInvisible;
    fIgnoreNotJumpable = fNotJumpable;
}

// A new node goes to the front of its title's chain.
void IgnoreList::Ignore(LONG titleIndex, HSWITCH hswitch, SWCNTRL& entry) {
    auto* node = static_cast<IgnoreNode*>(MemAlloc(sizeof(IgnoreNode)));
    node->hswitch = hswitch;
    node->prev = nullptr;
    node->next = titles[titleIndex].nodes;
    if (node->next) node->next->prev = node;
    titles[titleIndex].nodes = node;
    InsertAt(handles, handleCount, FindHandle(handles, handleCount, hswitch).index, hswitch);
    ApplyFlags(hswitch, entry);
}

void IgnoreList::ApplyFlags(HSWITCH hswitch, SWCNTRL& entry) const {
    if (!fIgnoreInvisible && !fIgnoreNotJumpable) return;
    WriteState(hswitch, entry, fIgnoreInvisible, fIgnoreNotJumpable);
}

void IgnoreList::RestoreEntry(HSWITCH hswitch) const {
    if (!fIgnoreInvisible && !fIgnoreNotJumpable) return;
    SWCNTRL entry;
    if (WinQuerySwitchEntry(hswitch, &entry) == NO_ERROR) WriteState(hswitch, entry, FALSE, FALSE);
}

void IgnoreList::RemoveHandle(HSWITCH hswitch) {
    const SearchResult handle = FindHandle(handles, handleCount, hswitch);
    if (handle.found) RemoveAt(handles, handleCount, handle.index);
}

void IgnoreList::ReleaseNodes(IgnoreNode* first, bool restore) {
    while (first) {
        IgnoreNode* next = first->next;
        if (restore) RestoreEntry(first->hswitch);
        MemFree(first);
        first = next;
    }
}
