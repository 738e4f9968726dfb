// Window words: the class's extra bytes (each 4-byte slot pointer-wide) and the reserved negative indexes.
// The owner thread reads and writes extra bytes without the lock; other threads take it so that the window
// cannot be freed under them.
#include <mutex>
#include <optional>

#include "platform/win_screenwatch.h"
#include "win/MessageQueue.h"
#include "win/ScreenNotes.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

using namespace platform::win;

namespace {

// Runs `access` on the live window, under the lock unless the caller owns it.
template <typename Access>
auto WithWindow(HWND hwnd, Access access) -> std::optional<decltype(access(std::declval<Window*>()))> {
    auto& wm = WindowManager::Get();
    // If this lookup yields nothing, or a window without a thread, control falls through to the
    // locked path, which resolves the handle again.
    if (Window* own = wm.table.FindOwned(hwnd, ThreadState::CurrentIfAny()); own != nullptr && own->thread) {
        return access(own);
    }
    std::lock_guard lock(wm.lock);
    Window* w = wm.Resolve(hwnd);
    // The empty outer optional means that no window was found. A lambda that returns an empty
    // optional of its own comes back wrapped in a filled one, so callers can tell a bad index from
    // a bad handle.
    if (w == nullptr) return std::nullopt;
    // The lock is held until access returns, so a lambda should hand out values, not references
    // into the window.
    return access(w);
}

// Accepts a non-negative index that is a multiple of width and whose whole field lies inside the
// extra bytes. With cbWords 8 and width 4, index 4 passes (4 + 4 <= 8), 6 is misaligned and 8 runs
// past the end. SlotOf checks nothing, so this test must come before it.
bool ValidSlot(const Window* w, LONG index, LONG width) {
    return index >= 0 && index % width == 0 && ULONG(index) + ULONG(width) <= w->cbWords;
}

// Indexes 0 to 3 share words[0] and 4 to 7 share words[1]: callers count in 4-byte steps even
// though a slot can hold a whole pointer.
std::atomic<std::uintptr_t>& SlotOf(Window* w, LONG index) {
    return w->words[index / 4];
}

// Index 4 gives shift 0 and index 6 gives (6 % 4) * 8 = 16, so the lower index of a slot is its
// low half.
int UShortShift(LONG index) {
    return (index % 4) * 8;
}

}  // namespace

ULONG WinQueryWindowULong(HWND hwnd, LONG index) {
    const auto value = WithWindow(hwnd, [index](Window* w) -> std::optional<ULONG> {
        // The reserved indexes are matched first because they are negative and ValidSlot would
        // refuse them.
        switch (index) {
            case QWL_STYLE:
                return w->style.load();
            case QWS_ID:
                return w->id;
            case QWL_HMQ:
                return w->queue ? w->queue->Handle() : NULLHANDLE;
        }
        if (!ValidSlot(w, index, 4)) return std::nullopt;
        // A pointer kept in the slot comes back cut to the width of ULONG; WinQueryWindowPtr reads
        // it whole.
        return static_cast<ULONG>(SlotOf(w, index).load(std::memory_order_relaxed));
    });
    // A missing window returns 0 with no error set here; only a refused index goes through Fail.
    if (!value) return 0;
    return value->has_value() ? **value : Fail<ULONG>(PMERR_INVALID_INDEX, 0);
}

USHORT WinQueryWindowUShort(HWND hwnd, LONG index) {
    const auto value = WithWindow(hwnd, [index](Window* w) -> std::optional<USHORT> {
        if (index == QWS_ID) return static_cast<USHORT>(w->id);
        if (!ValidSlot(w, index, 2)) return std::nullopt;
        return static_cast<USHORT>(SlotOf(w, index).load(std::memory_order_relaxed) >> UShortShift(index));
    });
    if (!value) return 0;
    return value->has_value() ? **value : Fail<USHORT>(PMERR_INVALID_INDEX, 0);
}

PVOID WinQueryWindowPtr(HWND hwnd, LONG index) {
    const auto value = WithWindow(hwnd, [index](Window* w) -> std::optional<PVOID> {
        if (index == QWP_PFNWP) return reinterpret_cast<PVOID>(w->proc.load());
        if (!ValidSlot(w, index, 4)) return std::nullopt;
        return reinterpret_cast<PVOID>(SlotOf(w, index).load(std::memory_order_relaxed));
    });
    if (!value) return nullptr;
    return value->has_value() ? **value : Fail<PVOID>(PMERR_INVALID_INDEX, nullptr);
}

BOOL WinSetWindowULong(HWND hwnd, LONG index, ULONG ul) {
    const auto done = WithWindow(hwnd, [index, ul](Window* w) {
        if (index == QWL_STYLE) {
            w->style.store(ul);
            NoteWindowChange(WindowManager::Get(), w, ScreenChange::Restacked);
        } else if (index == QWS_ID) {
            w->id = ul;
        } else if (ValidSlot(w, index, 4)) {
            SlotOf(w, index).store(ul, std::memory_order_relaxed);
        } else {
            return false;
        }
        return true;
    });
    if (!done) return FALSE;
    return *done ? TRUE : Fail<BOOL>(PMERR_INVALID_INDEX, FALSE);
}

BOOL WinSetWindowUShort(HWND hwnd, LONG index, USHORT us) {
    const auto done = WithWindow(hwnd, [index, us](Window* w) {
        if (index == QWS_ID) {
            w->id = us;
            return true;
        }
        if (!ValidSlot(w, index, 2)) return false;
        auto& slot = SlotOf(w, index);
        // For index 6 the mask is 0xFFFF0000, so storing 0x3333 into a slot holding 0x11112222
        // leaves 0x33332222.
        const std::uintptr_t mask = std::uintptr_t(0xFFFF) << UShortShift(index);
        std::uintptr_t old = slot.load(std::memory_order_relaxed);
        // A failed exchange reloads old, so each retry merges into the latest value and a
        // concurrent write to the other half is not lost.
        while (!slot.compare_exchange_weak(old, (old & ~mask) | (std::uintptr_t(us) << UShortShift(index)))) {
        }
        return true;
    });
    if (!done) return FALSE;
    return *done ? TRUE : Fail<BOOL>(PMERR_INVALID_INDEX, FALSE);
}

BOOL WinSetWindowPtr(HWND hwnd, LONG index, PVOID p) {
    const auto done = WithWindow(hwnd, [index, p](Window* w) {
        if (index == QWP_PFNWP) {
            w->proc.store(reinterpret_cast<PFNWP>(p));
        } else if (ValidSlot(w, index, 4)) {
            SlotOf(w, index).store(reinterpret_cast<std::uintptr_t>(p), std::memory_order_relaxed);
        } else {
            return false;
        }
        return true;
    });
    if (!done) return FALSE;
    return *done ? TRUE : Fail<BOOL>(PMERR_INVALID_INDEX, FALSE);
}

BOOL WinSetWindowBits(HWND hwnd, LONG index, ULONG flData, ULONG flMask) {
    const auto done = WithWindow(hwnd, [=](Window* w) {
        const auto merge = [=](ULONG old) { return (old & ~flMask) | (flData & flMask); };
        if (index == QWL_STYLE) {
            ULONG old = w->style.load();
            while (!w->style.compare_exchange_weak(old, merge(old))) {
            }
            NoteWindowChange(WindowManager::Get(), w, ScreenChange::Restacked);
            return true;
        }
        if (!ValidSlot(w, index, 4)) return false;
        auto& slot = SlotOf(w, index);
        std::uintptr_t old = slot.load();
        while (!slot.compare_exchange_weak(old, merge(static_cast<ULONG>(old)))) {
        }
        return true;
    });
    if (!done) return FALSE;
    return *done ? TRUE : Fail<BOOL>(PMERR_INVALID_INDEX, FALSE);
}

PFNWP WinSubclassWindow(HWND hwnd, PFNWP pfnwp) {
    if (pfnwp == nullptr) return Fail<PFNWP>(PMERR_INVALID_PARAMETERS, nullptr);
    // The exchange swaps and reads in one step, so two threads subclassing at once each get the
    // procedure they really replaced.
    const auto old = WithWindow(hwnd, [pfnwp](Window* w) { return w->proc.exchange(pfnwp); });
    return old ? *old : nullptr;
}
