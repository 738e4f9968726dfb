// One window: its place in the tree, geometry, style, words, text, presentation parameters and update
// rectangle.
//
// Structural fields (tree, geometry, text, presentation parameters, update rectangle) are guarded by the
// window manager's lock. The procedure and style are atomic so that the owner thread's hot paths read them
// without the lock; the call depth and the destroyed flag are touched by the owner thread only, which alone
// frees the window.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/win.h"
#include "win/PresParams.h"

namespace platform::win {

class ForeignWindow;
class MessageQueue;
struct ThreadState;
struct WindowClass;

struct Window {
    HWND handle = NULLHANDLE;
    ThreadState* thread = nullptr;  // the creating thread; null for the desktop and object windows
    MessageQueue* queue = nullptr;
    const WindowClass* windowClass = nullptr;
    std::atomic<PFNWP> proc{nullptr};
    std::atomic<ULONG> style{0};
    std::atomic<ULONG> id{0};

    Window* parent = nullptr;
    HWND owner = NULLHANDLE;
    bool hasOwned = false;          // some window has been given it as owner (never cleared)
    bool everShown = false;         // a top-level window that showed when the screen's watchers heard of it
    std::vector<Window*> children;  // topmost first

    LONG x = 0, y = 0, cx = 0, cy = 0;
    struct Placement {
        LONG x, y, cx, cy;
    } restore{};  // position before SWP_MINIMIZE / SWP_MAXIMIZE
    std::string text;
    PresParams presParams;             // the window's own presentation parameters
    ForeignWindow* foreign = nullptr;  // where its position calls go when another system owns it

    // Extra window bytes: each 4-byte slot is pointer-wide.
    ULONG cbWords = 0;
    std::unique_ptr<std::atomic<std::uintptr_t>[]> words;

    bool hasUpdate = false;
    RECTL update{};

    int callDepth = 0;
    // Set by the owner thread; read by senders under the window manager's lock (plain answers).
    std::atomic<bool> destroying{false};
    bool destroyed = false;

    bool IsVisibleFlag() const { return (style.load(std::memory_order_relaxed) & WS_VISIBLE) != 0; }
    RECTL Rect() const { return RECTL{0, 0, cx, cy}; }
};

}  // namespace platform::win
