// Window handles: (generation << 16) | slot. A slot's generation grows each time it is reused and the slot
// is retired before its generation would wrap, so a destroyed handle never names another window.
// Slots 1 and 2 hold the desktop and object windows with generation 0 (handles 1 and 2); 3 and 4 are
// HWND_TOP and HWND_BOTTOM and never hold a window.
//
// The slots come in pages made as the slots are first used, so that a process with few windows keeps
// little memory for them. Find is lock-free; Add, Remove and Free run under the window manager's lock. A
// window's memory is freed only by its owner thread (or for a dead thread, under the lock), so the owner may
// use what Find returns without the lock.
#pragma once

#include <array>
#include <atomic>
#include <memory>
#include <vector>

#include "platform/win.h"
#include "win/Window.h"

namespace platform::win {

class WindowTable {
  public:
    Window* Find(HWND hwnd) const {
        const Slot* slot = Existing(hwnd);
        if (slot == nullptr || hwnd == NULLHANDLE || slot->handle.load(std::memory_order_acquire) != hwnd)
            return nullptr;
        return slot->window.load(std::memory_order_acquire);
    }
    // The window, if the handle is live and the window belongs to `thread`.
    Window* FindOwned(HWND hwnd, const ThreadState* thread) const {
        const Slot* slot = Existing(hwnd);
        if (slot == nullptr || slot->handle.load(std::memory_order_acquire) != hwnd || hwnd == NULLHANDLE)
            return nullptr;
        if (slot->thread.load(std::memory_order_acquire) != thread) return nullptr;
        return slot->window.load(std::memory_order_acquire);
    }

    Window* Add(std::unique_ptr<Window> window);  // null when no slot is left
    Window* AddFixed(HWND hwnd, std::unique_ptr<Window> window);
    void Remove(Window* window);  // the handle stops naming the window
    void Free(Window* window);    // releases the window's memory and its slot

  private:
    struct Slot {
        std::atomic<HWND> handle{NULLHANDLE};
        std::atomic<Window*> window{nullptr};
        std::atomic<const ThreadState*> thread{nullptr};
        std::unique_ptr<Window> owned;
        ULONG nextGeneration = 1;
    };
    static constexpr ULONG kSlots = 0x10000;
    static constexpr ULONG kSlotsPerPage = 256;
    static constexpr ULONG kPages = kSlots / kSlotsPerPage;
    static_assert(kPages * kSlotsPerPage == kSlots);
    static constexpr ULONG kFirstFreeSlot = 5;

    // The slot of a handle's index if its page was made, else null.
    const Slot* Existing(HWND hwnd) const {
        const ULONG index = hwnd & 0xFFFF;
        const Slot* page = pages_[index / kSlotsPerPage].load(std::memory_order_acquire);
        return page != nullptr ? &page[index % kSlotsPerPage] : nullptr;
    }
    // The slot of `index`, its page made if need be (under the lock).
    Slot& At(ULONG index);

    std::array<std::atomic<Slot*>, kPages> pages_{};
    std::array<std::unique_ptr<Slot[]>, kPages> ownedPages_;
    std::vector<ULONG> free_;
    ULONG nextUnused_ = kFirstFreeSlot;
};

}  // namespace platform::win
