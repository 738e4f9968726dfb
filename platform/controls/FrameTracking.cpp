#include "controls/FrameTracking.h"

#include <mutex>

namespace platform::controls {
namespace {

struct Drag {
    HWND pressed = NULLHANDLE;
    HWND frame = NULLHANDLE;
    ULONG edges = 0;
    POINTL start{0, 0};  // pointer position on the screen when the drag began
    SWP startPos{};
};

std::mutex dragLock;
Drag drag;

// The frame's rectangle after the pointer moved by (dx, dy) from where the drag began.
SWP Dragged(const Drag& d, LONG dx, LONG dy) {
    SWP pos = d.startPos;
    if (d.edges == kTrackMove) {
        pos.x += dx, pos.y += dy;
        return pos;
    }
    if (d.edges & kTrackLeft) pos.x += dx, pos.cx -= dx;
    if (d.edges & kTrackRight) pos.cx += dx;
    if (d.edges & kTrackBottom) pos.y += dy, pos.cy -= dy;
    if (d.edges & kTrackTop) pos.cy += dy;
    return pos;
}

}  // namespace

void StartTracking(HWND pressed, HWND frame, ULONG edges) {
    Drag started{pressed, frame, edges, {0, 0}, {}};
    WinQueryPointerPos(HWND_DESKTOP, &started.start);
    if (!WinQueryWindowPos(frame, &started.startPos)) return;
    {
        std::lock_guard lock(dragLock);
        drag = started;
    }
    WinSetCapture(HWND_DESKTOP, pressed);
}

bool Track(HWND pressed) {
    Drag d;
    {
        std::lock_guard lock(dragLock);
        if (drag.pressed != pressed || pressed == NULLHANDLE) return false;
        d = drag;
    }
    POINTL now{0, 0};
    WinQueryPointerPos(HWND_DESKTOP, &now);
    const SWP pos = Dragged(d, now.x - d.start.x, now.y - d.start.y);
    const ULONG fl = d.edges == kTrackMove ? SWP_MOVE : SWP_MOVE | SWP_SIZE;
    WinSetWindowPos(d.frame, NULLHANDLE, pos.x, pos.y, pos.cx, pos.cy, fl);
    return true;
}

bool EndTracking(HWND pressed) {
    {
        std::lock_guard lock(dragLock);
        if (drag.pressed != pressed || pressed == NULLHANDLE) return false;
        drag = Drag{};
    }
    WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    return true;
}

ULONG BorderEdgesAt(POINTL pt, SIZEL size, LONG border) {
    ULONG edges = 0;
    if (pt.x < border) edges |= kTrackLeft;
    if (pt.x >= size.cx - border) edges |= kTrackRight;
    if (pt.y < border) edges |= kTrackBottom;
    if (pt.y >= size.cy - border) edges |= kTrackTop;
    return edges;
}

}  // namespace platform::controls
