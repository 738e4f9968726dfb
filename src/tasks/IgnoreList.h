// The programs the bar ignores, named by their switch-list titles. A switch entry whose title is listed is
// ignored: the task list leaves it out (Contains), and, as the two flags say, its switch entry is made
// invisible and/or not jumpable in the system's Window List. Entries get their visible, jumpable state back
// when their title leaves the list, when the flags are switched off, and when the list is deleted.
//
// Titles and handles are kept in sorted arrays on the guarded heap; each title has a chain of nodes, one per
// switch entry ignored because of it. The titles and the flags live in the user profile.
#pragma once

#include "foundation/HeapObject.h"
#include "platform/shl.h"

struct IgnoreNode {
    HSWITCH hswitch;
    IgnoreNode* next;
    IgnoreNode* prev;
};

struct IgnoreTitle {
    PSZ pszTitle;
    IgnoreNode* nodes;
};

class IgnoreList : public HeapObject {
  public:
    // Reads the flags and titles from the profile and ignores every running program with a listed title.
    IgnoreList();
    // Writes the flags and titles to the profile and gives every ignored entry its restored state.
    ~IgnoreList();

    IgnoreList(const IgnoreList&) = delete;
    IgnoreList& operator=(const IgnoreList&) = delete;

    bool Contains(HSWITCH hswitch) const;
    void SetFlags(BOOL fInvisible, BOOL fNotJumpable);
    // Lists the entry's title (if it is not listed yet) and ignores the entry.
    void IgnoreSwitchEntry(HSWITCH hswitch);
    // Unlists the title and restores every entry ignored because of it.
    void RemoveTitle(PCSZ pszTitle);
    // True when the entry is (now) ignored or cannot be queried.
    bool OnSwitchEntryAdded(HSWITCH hswitch);
    void OnSwitchEntryRemoved(HSWITCH hswitch);

    LONG TitleCount() const { return titleCount; }
    // The listed title at `index`; an empty text for an index outside the list.
    PCSZ Title(LONG index) const { return index >= 0 && index < titleCount ? titles[index].pszTitle : ""; }
    BOOL IgnoresInvisible() const { return fIgnoreInvisible; }
    BOOL IgnoresNotJumpable() const { return fIgnoreNotJumpable; }

  private:
    void LoadTitles();
    void SaveTitles() const;
    static ULONG CountTitles(PCSZ value, ULONG size);
    void ListTitle(PCSZ pszTitle, ULONG length);
    void SortTitles();
    void Ignore(LONG titleIndex, HSWITCH hswitch, SWCNTRL& entry);
    void ApplyFlags(HSWITCH hswitch, SWCNTRL& entry) const;
    void RestoreEntry(HSWITCH hswitch) const;
    void RemoveHandle(HSWITCH hswitch);
    void ReleaseNodes(IgnoreNode* first, bool restore);

    BOOL fIgnoreInvisible = 0;
    BOOL fIgnoreNotJumpable = 0;
    LONG titleCount = 0;
    IgnoreTitle* titles = nullptr;
    LONG handleCount = 0;
    HSWITCH* handles = nullptr;
};
