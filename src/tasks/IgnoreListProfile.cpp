// The ignore list's life: read from the profile at construction, written back at destruction.
//
// "IgnoreList" holds every title followed by its zero byte, in sorted order. Titles read back are inserted
// at their sorted place and a repeated title is dropped, so that a value written by anything else than this
// class cannot break the binary search.
#include <cstring>

#include "tasks/IgnoreList.h"
#include "tasks/Ini.h"
#include "tasks/SortedArray.h"
#include "tasks/SwitchListSnapshot.h"

namespace {

constexpr char kKeyInvisible[] = "fIgnoreInvisible";
constexpr char kKeyNotJumpable[] = "fIgnoreNotJumpable";
constexpr char kKeyTitles[] = "IgnoreList";

BOOL ReadFlag(PCSZ pszKey) {
    BOOL flag = 1;
    if (!IniRead(pszKey, &flag, sizeof flag)) flag = 1;
    return flag;
}

}  // namespace

IgnoreList::IgnoreList() {
    fIgnoreInvisible = ReadFlag(kKeyInvisible);
    fIgnoreNotJumpable = ReadFlag(kKeyNotJumpable);
    LoadTitles();
    if (titleCount == 0) return;
    SwitchListSnapshot snapshot;
    for (ULONG i = 0; i < snapshot.Count(); ++i) OnSwitchEntryAdded(snapshot.Entry(i).hswitch);
}

IgnoreList::~IgnoreList() {
    IniWrite(kKeyInvisible, &fIgnoreInvisible, sizeof fIgnoreInvisible);
    IniWrite(kKeyNotJumpable, &fIgnoreNotJumpable, sizeof fIgnoreNotJumpable);
    SaveTitles();
    for (LONG i = 0; i < titleCount; ++i) {
        ReleaseNodes(titles[i].nodes, true);
        MemFree(titles[i].pszTitle);
    }
    if (titles) MemFree(titles);
    if (handles) MemFree(handles);
}

// Each zero byte ends a title; a last title without one ends with the value.
void IgnoreList::LoadTitles() {
    const ULONG size = IniQuerySize(kKeyTitles);
    if (size == 0) return;
    auto* value = static_cast<PCSZ>(MemAlloc(size));
    if (IniRead(kKeyTitles, const_cast<char*>(value), size)) {
        ULONG start = 0;
        for (ULONG i = 0; i < size; ++i) {
            if (value[i] != '\0') continue;
            ListTitle(value + start, i - start);
            start = i + 1;
        }
        if (start < size) ListTitle(value + start, size - start);
    }
    MemFree(const_cast<char*>(value));
}

void IgnoreList::ListTitle(PCSZ pszTitle, ULONG length) {
    auto* copy = static_cast<PSZ>(MemAlloc(length + 1));
    std::memcpy(copy, pszTitle, length);
    copy[length] = '\0';
    const SearchResult at = BinarySearch(
        titles, titleCount, [copy](const IgnoreTitle& slot) { return std::strcmp(copy, slot.pszTitle); });
    if (at.found) {
        MemFree(copy);
        return;
    }
    InsertAt(titles, titleCount, at.index, IgnoreTitle{copy, nullptr});
}

// With no titles the key is written with no data, which deletes it.
void IgnoreList::SaveTitles() const {
    ULONG size = 0;
    for (LONG i = 0; i < titleCount; ++i) size += static_cast<ULONG>(std::strlen(titles[i].pszTitle)) + 1;
    if (size == 0) {
        IniWrite(kKeyTitles, nullptr, 0);
        return;
    }
    auto* value = static_cast<PSZ>(MemAlloc(size));
    PSZ next = value;
    for (LONG i = 0; i < titleCount; ++i) {
        const size_t length = std::strlen(titles[i].pszTitle) + 1;
        std::memcpy(next, titles[i].pszTitle, length);
        next += length;
    }
    IniWrite(kKeyTitles, value, size);
    MemFree(value);
}
