// The state of the window system shared by all threads of the process, guarded by one lock: the window
// table, the two window trees, classes, queues, enumerations, activation, focus, capture and the pointer.
// Lock order: the window manager's lock before any thread's mutex; no window procedure or hook is ever
// called with either held.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/win.h"
#include "win/HookRegistry.h"
#include "win/InputState.h"
#include "win/SystemValues.h"
#include "win/WindowClass.h"
#include "win/WindowTable.h"

namespace platform::win {

class MessageQueue;

class WindowManager {
  public:
    static WindowManager& Get();

    std::mutex lock;
    WindowTable table;
    HookRegistry hooks;
    SystemValues values;
    InputState input;
    Window* desktop = nullptr;
    Window* object = nullptr;

    std::map<std::string, std::unique_ptr<WindowClass>> classes;
    std::map<HMQ, MessageQueue*> queues;
    std::map<HENUM, std::vector<HWND>> enumerations;
    HMQ nextQueue = 1;
    HAB nextHab = 1;
    HAB firstHab = NULLHANDLE;
    HENUM nextEnum = 1;

    HWND active = NULLHANDLE;
    HWND focus = NULLHANDLE;
    HWND capture = NULLHANDLE;
    HWND sysModal = NULLHANDLE;

    // Grows with every message posted, sent, generated or dispatched; lets "idle" be checked consistently.
    std::atomic<std::uint64_t> activity{0};
    std::atomic<ULONG> alarms[3]{};

    // Under the lock: a live window, or null with PMERR_INVALID_HWND set.
    Window* Resolve(HWND hwnd);
    // Position of the window's origin in screen coordinates.
    POINTL ScreenOrigin(const Window* w) const;
    // The window and every ancestor up to the desktop are visible.
    bool IsShowing(const Window* w) const;
    // The desktop's child that holds w (w itself for a top-level window), or null.
    Window* TopLevelOf(Window* w) const;
    // Deepest visible, not minimized window under `pt` (in w's coordinates), w itself when no child holds it.
    Window* HitTest(Window* w, POINTL pt, bool children) const;

    // The pointer position in screen coordinates, readable without the lock.
    POINTL PointerPos() const {
        const std::uint64_t v = pointer_.load(std::memory_order_relaxed);
        return POINTL{static_cast<LONG>(static_cast<std::uint32_t>(v)), static_cast<LONG>(v >> 32)};
    }
    void SetPointerPos(POINTL pt) {
        pointer_.store((std::uint64_t(std::uint32_t(pt.y)) << 32) | std::uint32_t(pt.x),
                       std::memory_order_relaxed);
    }

  private:
    WindowManager();

    std::atomic<std::uint64_t> pointer_{0};
};

void NoteActivity();

}  // namespace platform::win
