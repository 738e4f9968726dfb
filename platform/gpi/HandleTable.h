// A thread-safe table of objects named by 32-bit handles.
//
// A handle holds the table's kind in bits 28 to 31, a generation count in bits 16 to 27 and the slot
// number + 1 in bits 0 to 15, so a handle of one kind never names an object of another and a destroyed
// handle does not name the object that reuses its slot.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/types.h"

namespace platform::gpi {

template <typename T>
class HandleTable {
  public:
    explicit HandleTable(ULONG kind) : kind_(kind) {}

    // Returns NULLHANDLE when the table is full.
    ULONG Add(std::shared_ptr<T> object) {
        std::lock_guard lock(mutex_);
        ULONG slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else if (slots_.size() < kMaxSlots) {
            slot = static_cast<ULONG>(slots_.size());
            slots_.emplace_back();
        } else {
            return NULLHANDLE;
        }
        slots_[slot].object = std::move(object);
        return (kind_ << 28) | (slots_[slot].generation << 16) | (slot + 1);
    }

    std::shared_ptr<T> Find(ULONG handle) const {
        std::lock_guard lock(mutex_);
        std::size_t index = IndexOf(handle);
        return index == kNone ? nullptr : slots_[index].object;
    }

    std::shared_ptr<T> Remove(ULONG handle) {
        std::lock_guard lock(mutex_);
        std::size_t index = IndexOf(handle);
        if (index == kNone) return nullptr;
        Slot& slot = slots_[index];
        std::shared_ptr<T> object = std::move(slot.object);
        slot.object = nullptr;
        slot.generation = (slot.generation + 1) & 0xFFF;
        free_.push_back(static_cast<ULONG>(index));
        return object;
    }

  private:
    static constexpr std::size_t kMaxSlots = 0xFFFF;
    static constexpr std::size_t kNone = SIZE_MAX;

    struct Slot {
        std::shared_ptr<T> object;
        ULONG generation = 0;
    };

    std::size_t IndexOf(ULONG handle) const {
        std::size_t number = handle & 0xFFFF;
        if ((handle >> 28) != kind_ || number == 0 || number > slots_.size()) return kNone;
        const Slot& slot = slots_[number - 1];
        if (!slot.object || slot.generation != ((handle >> 16) & 0xFFF)) return kNone;
        return number - 1;
    }

    const ULONG kind_;
    mutable std::mutex mutex_;
    std::vector<Slot> slots_;
    std::vector<ULONG> free_;
};

// The kinds of handle that drawing hands out.
inline constexpr ULONG kPresentationSpaceKind = 0x3;
inline constexpr ULONG kPointerKind = 0x4;
inline constexpr ULONG kBitmapKind = 0x5;

}  // namespace platform::gpi
