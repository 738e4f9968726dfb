#include "win/WindowTable.h"

namespace platform::win {

WindowTable::Slot& WindowTable::At(ULONG index) {
    const ULONG page = index / kSlotsPerPage;
    if (!ownedPages_[page]) {
        ownedPages_[page] = std::make_unique<Slot[]>(kSlotsPerPage);
        pages_[page].store(ownedPages_[page].get(), std::memory_order_release);
    }
    return ownedPages_[page][index % kSlotsPerPage];
}

Window* WindowTable::Add(std::unique_ptr<Window> window) {
    ULONG index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else if (nextUnused_ < kSlots) {
        index = nextUnused_++;
    } else {
        return nullptr;
    }
    Slot& slot = At(index);
    const HWND hwnd = (slot.nextGeneration++ << 16) | index;
    window->handle = hwnd;
    Window* raw = window.get();
    slot.owned = std::move(window);
    slot.thread.store(raw->thread, std::memory_order_release);
    slot.window.store(raw, std::memory_order_release);
    slot.handle.store(hwnd, std::memory_order_release);
    return raw;
}

Window* WindowTable::AddFixed(HWND hwnd, std::unique_ptr<Window> window) {
    Slot& slot = At(hwnd);
    window->handle = hwnd;
    Window* raw = window.get();
    slot.owned = std::move(window);
    slot.window.store(raw, std::memory_order_release);
    slot.handle.store(hwnd, std::memory_order_release);
    return raw;
}

void WindowTable::Remove(Window* window) {
    At(window->handle & 0xFFFF).handle.store(NULLHANDLE, std::memory_order_release);
}

void WindowTable::Free(Window* window) {
    const ULONG index = window->handle & 0xFFFF;
    Slot& slot = At(index);
    slot.handle.store(NULLHANDLE, std::memory_order_release);
    slot.window.store(nullptr, std::memory_order_release);
    slot.thread.store(nullptr, std::memory_order_release);
    slot.owned.reset();
    if (slot.nextGeneration <= 0xFFFF) free_.push_back(index);
}

}  // namespace platform::win
