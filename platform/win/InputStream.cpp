// The system input stream: raw pointer and key events become input messages for the capture window, the
// window under the pointer or the focus window, in the queue of the thread that owns that window.
#include <cstdlib>

#include "platform/clock.h"
#include "platform/win_inputstream.h"
#include "win/Delivery.h"
#include "win/DesktopThread.h"
#include "win/MessageQueue.h"
#include "win/ThreadState.h"
#include "win/WindowManager.h"

using namespace platform::win;

namespace platform {
namespace {

constexpr USHORT kHitNormal = 0;

// A window takes no mouse input while it or an ancestor is disabled, or while a showing system-modal window
// exists that is neither it nor one of its ancestors.
bool RefusesMouse(WindowManager& wm, const Window* w) {
    const Window* modal = wm.table.Find(wm.sysModal);
    bool insideModal = modal == nullptr || !wm.IsShowing(modal);
    for (const Window* p = w; p != nullptr && p != wm.desktop; p = p->parent) {
        if (p->style.load(std::memory_order_relaxed) & WS_DISABLED) return true;
        if (p == modal) insideModal = true;
    }
    return !insideModal;
}

// The window that reads pointer moves over `w`: `w`, or for a window inside a disabled one, the nearest
// ancestor outside every disabled window (so that a bar or a dialog sees the pointer over its disabled
// controls as over its background). A disabled window takes no input itself.
Window* MoveReader(WindowManager& wm, Window* w) {
    Window* reader = w;
    for (Window* p = w; p != nullptr && p != wm.desktop; p = p->parent) {
        if (p->style.load(std::memory_order_relaxed) & WS_DISABLED) reader = p->parent;
    }
    return reader != nullptr && reader->queue != nullptr ? reader : nullptr;
}

// The capture window, else the window under the pointer (the desktop over bare desktop); null when that
// window has no queue to read it.
Window* PointerTarget(WindowManager& wm, POINTL pt) {
    if (Window* captured = wm.table.Find(wm.capture); captured != nullptr && captured->queue) return captured;
    Window* hit = wm.HitTest(wm.desktop, pt, true);
    return hit->queue == nullptr ? nullptr : hit;
}

// Under the lock: posts a pointer message with the position in the target's coordinates. Moves are
// coalesced: the queue keeps one pending move per window.
void PostPointerMessage(WindowManager& wm, Window* target, ULONG msg, MPARAM mp2) {
    const POINTL pt = wm.PointerPos();
    const POINTL origin = wm.ScreenOrigin(target);
    QMSG qmsg =
        StampedMessage(target->handle, msg,
                       MPFROM2SHORT(USHORT(SHORT(pt.x - origin.x)), USHORT(SHORT(pt.y - origin.y))), mp2);
    if (msg == WM_MOUSEMOVE) {
        std::lock_guard queueLock(target->queue->Owner().mutex);
        if (target->queue->ReplacePointerMove(qmsg)) {
            target->queue->Owner().cv.notify_one();
            NoteActivity();
            return;
        }
    }
    PostToQueue(*target->queue, qmsg, true);
}

MPARAM PointerFlags(const InputState& input) {
    return MPFROM2SHORT(kHitNormal, input.ShiftFlags());
}

ULONG ButtonMessage(ULONG button, ULONG first) {
    return first + (button - 1) * 3;
}

bool IsDoubleClick(WindowManager& wm, ULONG button, const Window* target, ULONG now, POINTL pt) {
    const InputState& in = wm.input;
    return !in.lastWasDoubleClick && in.lastButton == button && in.lastDownWindow == target->handle &&
           now - in.lastDownTime <= ULONG(wm.values.Get(SV_DBLCLKTIME)) &&
           std::abs(pt.x - in.lastDownPoint.x) <= wm.values.Get(SV_CXDBLCLK) &&
           std::abs(pt.y - in.lastDownPoint.y) <= wm.values.Get(SV_CYDBLCLK);
}

void ButtonDown(WindowManager& wm, ULONG button, Window* target) {
    InputState& in = wm.input;
    const ULONG now = static_cast<ULONG>(Clock::Now());
    const POINTL pt = wm.PointerPos();
    const bool dbl = IsDoubleClick(wm, button, target, now, pt);
    in.lastButton = button;
    in.lastDownWindow = target->handle;
    in.lastDownTime = now;
    in.lastDownPoint = pt;
    in.lastWasDoubleClick = dbl;
    PostPointerMessage(wm, target, ButtonMessage(button, dbl ? WM_BUTTON1DBLCLK : WM_BUTTON1DOWN),
                       PointerFlags(in));
    if (button == 2) in.chordDuringButton2 = false;
    const bool chord = (button == 1 && in.Down(VK_BUTTON2)) || (button == 2 && in.Down(VK_BUTTON1));
    if (chord) {
        in.chordDuringButton2 = true;
        PostPointerMessage(wm, target, WM_CHORD, PointerFlags(in));
    }
}

void ButtonUp(WindowManager& wm, ULONG button, Window* target) {
    InputState& in = wm.input;
    PostPointerMessage(wm, target, ButtonMessage(button, WM_BUTTON1UP), PointerFlags(in));
    if (button == 2 && !in.chordDuringButton2)
        PostPointerMessage(wm, target, WM_CONTEXTMENU, MPFROM2SHORT(0, FALSE));
}

}  // namespace

void InputStream::MovePointer(LONG x, LONG y) {
    EnsureDesktopThread();
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    wm.SetPointerPos(POINTL{x, y});
    Window* target = PointerTarget(wm, POINTL{x, y});
    if (target != nullptr) target = MoveReader(wm, target);
    if (target != nullptr && !RefusesMouse(wm, target))
        PostPointerMessage(wm, target, WM_MOUSEMOVE, PointerFlags(wm.input));
}

void InputStream::Button(ULONG button, bool down) {
    if (button < 1 || button > 3) return;
    EnsureDesktopThread();
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    const LONG vk = VK_BUTTON1 + LONG(button) - 1;
    if (down) {
        wm.input.keys[vk] |= 0x8000;
    } else {
        wm.input.keys[vk] &= ~0x8000;
    }
    Window* target = PointerTarget(wm, wm.PointerPos());
    if (target == nullptr) return;
    if (RefusesMouse(wm, target)) {
        // A click where input is refused is thrown away with a warning beep.
        if (down) wm.alarms[WA_WARNING].fetch_add(1);
        return;
    }
    if (down) {
        ButtonDown(wm, button, target);
    } else {
        ButtonUp(wm, button, target);
    }
}

void InputStream::Key(const KeyEvent& key) {
    EnsureDesktopThread();
    auto& wm = WindowManager::Get();
    std::lock_guard lock(wm.lock);
    InputState& in = wm.input;
    const bool wasDown = key.virtualKey != 0 ? in.Down(key.virtualKey) : in.scanDown[key.scanCode];
    if (key.virtualKey != 0 && key.virtualKey < VK_LIMIT) {
        USHORT& state = in.keys[key.virtualKey];
        if (key.up) {
            state &= ~0x8000;
        } else {
            if (!wasDown) state ^= 0x0001;
            state |= 0x8000;
        }
    }
    in.scanDown[key.scanCode] = !key.up;
    const USHORT flags = static_cast<USHORT>(
        in.ShiftFlags() | (key.scanCode ? KC_SCANCODE : 0) | (key.virtualKey ? KC_VIRTUALKEY : 0) |
        (key.character && !key.up ? KC_CHAR : 0) | (key.up ? KC_KEYUP : 0) | (wasDown ? KC_PREVDOWN : 0));
    Window* target = wm.table.Find(wm.focus);
    if (target == nullptr) target = wm.table.Find(wm.active);
    if (target == nullptr) target = wm.desktop;
    if (target->queue == nullptr) return;
    const MPARAM mp1 = MPFROMLONG(ULONG(flags) | (1u << 16) | (ULONG(key.scanCode) << 24));
    PostToQueue(*target->queue,
                StampedMessage(target->handle, WM_CHAR, mp1, MPFROM2SHORT(key.character, key.virtualKey)),
                true);
}

}  // namespace platform
