#include "shell/SwitchList.h"

#include <cstring>
#include <limits>
#include <string_view>

#include "shell/TitleCut.h"

namespace platform::shell {
namespace {

// The title always ends within its field, between two characters.
SWCNTRL Terminated(const SWCNTRL& entry) {
    SWCNTRL copy = entry;
    constexpr std::size_t kField = sizeof copy.szSwtitle;
    copy.szSwtitle[kField - 1] = '\0';
    const std::size_t length = std::strlen(copy.szSwtitle);
    if (length == kField - 1) {
        const std::size_t kept = WholeCharactersOf(std::string_view(copy.szSwtitle, length));
        std::memset(copy.szSwtitle + kept, 0, kField - kept);
    }
    return copy;
}

}  // namespace

SwitchList& SwitchList::Get() {
    static SwitchList instance;
    return instance;
}

HSWITCH SwitchList::Add(const SWCNTRL& entry) {
    std::lock_guard lock(mutex_);
    if (lastHandle_ == std::numeric_limits<HSWITCH>::max()) return NULLHANDLE;
    const HSWITCH hsw = ++lastHandle_;
    entries_.emplace(hsw, Terminated(entry));
    Index(entry.hwnd, hsw);
    return hsw;
}

bool SwitchList::Remove(HSWITCH hsw) {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(hsw);
    if (it == entries_.end()) return false;
    const HWND hwnd = it->second.hwnd;
    entries_.erase(it);
    Unindex(hwnd, hsw);
    return true;
}

bool SwitchList::Change(HSWITCH hsw, const SWCNTRL& entry) {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(hsw);
    if (it == entries_.end()) return false;
    const HWND before = it->second.hwnd;
    it->second = Terminated(entry);
    if (before != entry.hwnd) {
        Unindex(before, hsw);
        Index(entry.hwnd, hsw);
    }
    return true;
}

bool SwitchList::Query(HSWITCH hsw, SWCNTRL* entry) const {
    std::lock_guard lock(mutex_);
    const auto it = entries_.find(hsw);
    if (it == entries_.end()) return false;
    *entry = it->second;
    return true;
}

HSWITCH SwitchList::HandleOf(HWND hwnd) const {
    std::lock_guard lock(mutex_);
    const auto it = byWindow_.find(hwnd);
    return it == byWindow_.end() ? NULLHANDLE : it->second;
}

ULONG SwitchList::Count() const {
    std::lock_guard lock(mutex_);
    return static_cast<ULONG>(entries_.size());
}

ULONG SwitchList::Snapshot(PSWBLOCK block, ULONG capacity) const {
    // Records are written by byte offset: the block holds more records than its declared array.
    auto* records = reinterpret_cast<BYTE*>(block) + offsetof(SWBLOCK, aswentry);
    std::lock_guard lock(mutex_);
    ULONG written = 0;
    for (auto it = entries_.begin(); it != entries_.end() && written < capacity; ++it, ++written) {
        const SWENTRY record{it->first, it->second};
        std::memcpy(records + written * sizeof(SWENTRY), &record, sizeof record);
    }
    return written;
}

std::vector<HSWITCH> SwitchList::RemoveEntriesOf(HWND hwnd) {
    std::vector<HSWITCH> removed;
    std::lock_guard lock(mutex_);
    if (hwnd == NULLHANDLE || !byWindow_.contains(hwnd)) return removed;
    std::erase_if(entries_, [&](const auto& e) {
        if (e.second.hwnd != hwnd) return false;
        removed.push_back(e.first);
        return true;
    });
    byWindow_.erase(hwnd);
    return removed;
}

void SwitchList::Index(HWND hwnd, HSWITCH hsw) {
    if (hwnd != NULLHANDLE) byWindow_.try_emplace(hwnd, hsw);
}

// When the indexed entry of a window goes, the next entry naming the same window (if any) takes its place.
void SwitchList::Unindex(HWND hwnd, HSWITCH hsw) {
    const auto it = byWindow_.find(hwnd);
    if (it == byWindow_.end() || it->second != hsw) return;
    byWindow_.erase(it);
    for (const auto& [other, entry] : entries_) {
        if (entry.hwnd == hwnd) {
            byWindow_.emplace(hwnd, other);
            return;
        }
    }
}

}  // namespace platform::shell
