// The ignore list's life: read from the profile at construction, written back at destruction.
//
// "IgnoreList" holds every title followed by its zero byte, in sorted order. Titles read back are sorted and
// a repeated title is dropped, so that a value written by anything else than this class cannot break the
// binary search. The array is built in one pass (copy all, sort, drop repeats): inserting each title at its
// place would move the array once per title, which a long unsorted value makes quadratic.
#include <algorithm>
#include <cstring>

#include "tasks/IgnoreList.h"
#include "tasks/Ini.h"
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
        const ULONG count = CountTitles(value, size);
        titles = static_cast<IgnoreTitle*>(MemAlloc(count * sizeof(IgnoreTitle)));
        ULONG start = 0;
        for (ULONG i = 0; i < size; ++i) {
            if (value[i] != '\0') continue;
            ListTitle(value + start, i - start);
            start = i + 1;
        }
        if (start < size) ListTitle(value + start, size - start);
        SortTitles();
    }
    MemFree(const_cast<char*>(value));
}

ULONG IgnoreList::CountTitles(PCSZ value, ULONG size) {
    const auto ends = static_cast<ULONG>(std::count(value, value + size, '\0'));
    return value[size - 1] == '\0' ? ends : ends + 1;
}

// Appends a copy of the title; the array has room for every title of the value.
void IgnoreList::ListTitle(PCSZ pszTitle, ULONG length) {
    auto* copy = static_cast<PSZ>(MemAlloc(length + 1));
    std::memcpy(copy, pszTitle, length);
    copy[length] = '\0';
    titles[titleCount++] = IgnoreTitle{copy, nullptr};
}

// Sorts the titles as the binary search compares them, frees each repeat and fits the array to what is left.
void IgnoreList::SortTitles() {
    std::sort(titles, titles + titleCount, [](const IgnoreTitle& a, const IgnoreTitle& b) {
        return std::strcmp(a.pszTitle, b.pszTitle) < 0;
    });
    LONG kept = 0;
    for (LONG i = 0; i < titleCount; ++i) {
        if (kept > 0 && std::strcmp(titles[kept - 1].pszTitle, titles[i].pszTitle) == 0)
            MemFree(titles[i].pszTitle);
        else
            titles[kept++] = titles[i];
    }
    if (kept == titleCount) return;
    titleCount = kept;
    titles = static_cast<IgnoreTitle*>(MemRealloc(titles, static_cast<ULONG>(kept) * sizeof(IgnoreTitle)));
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
