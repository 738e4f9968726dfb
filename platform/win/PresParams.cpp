/*
 * Keeps a window's attributes as a small list of ids and byte values, searched from the front.
 * ReadRecord unpacks a packed record, checks each attribute with Valid and stores it through Set.
 * Set replaces an existing value, so an id occurs once and the last duplicate in a record wins.
 */
#include "win/PresParams.h"

#include <algorithm>
#include <cstring>

namespace platform::win {
namespace {

bool IsColor(ULONG id) {
    return id == PP_FOREGROUNDCOLOR || id == PP_FOREGROUNDCOLORINDEX || id == PP_BACKGROUNDCOLOR ||
           id == PP_BACKGROUNDCOLORINDEX;
}

ULONG ReadULong(const BYTE* p) {
    ULONG value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

}  // namespace

bool PresParams::Valid(ULONG id, ULONG cb) {
    if (id == 0 || cb == 0) return false;
    return !IsColor(id) || cb == sizeof(LONG);
}

bool PresParams::ReadRecord(const void* record, PresParams& out) {
    const auto* p = static_cast<const BYTE*>(record);
    const ULONG total = ReadULong(p);
    p += sizeof(ULONG);
    constexpr ULONG kHeader = 2 * sizeof(ULONG);
    for (ULONG offset = 0; offset < total;) {
        // Subtracting from total cannot wrap, since offset stays below it. With total 12, a colour
        // takes 8 header bytes and 4 value bytes, and offset 12 ends the loop. On failure, out
        // keeps the attributes read so far.
        if (total - offset < kHeader) return false;
        const ULONG id = ReadULong(p + offset);
        const ULONG cb = ReadULong(p + offset + sizeof(ULONG));
        offset += kHeader;
        if (cb > total - offset || !Valid(id, cb)) return false;
        out.Set(id, std::span<const BYTE>(p + offset, cb));
        offset += cb;
    }
    return true;
}

void PresParams::Set(ULONG id, std::span<const BYTE> value) {
    std::vector<BYTE> bytes(value.begin(), value.end());
    for (Entry& entry : entries_) {
        if (entry.id == id) {
            entry.value = std::move(bytes);
            return;
        }
    }
    entries_.push_back(Entry{id, std::move(bytes)});
}

bool PresParams::Remove(ULONG id) {
    return std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; }) > 0;
}

const std::vector<BYTE>* PresParams::Find(ULONG id) const {
    const auto found =
        std::find_if(entries_.begin(), entries_.end(), [id](const Entry& e) { return e.id == id; });
    // The pointer leads into the list, so it holds only until the next Set or Remove.
    return found == entries_.end() ? nullptr : &found->value;
}

}  // namespace platform::win
