/*
 * Tracks one press at a time: item_ is set while a press is tracked, and dragging_ once it has
 * become a drag. Press starts it, Move may turn it into a drag, and Release or End clears
 * everything.
 */
#include "wps/palettes/PaletteDrag.h"

#include <cstdlib>

#include "platform/gpi_pointers.h"
#include "platform/win.h"
#include "platform/wps_desktop.h"

namespace platform::wps {
namespace {

// How far, in pixels along either axis, the pointer moves with the button down before a press becomes a
// drag; less is a shaky click.
constexpr LONG kDragStartDistance = 4;

bool IsWithin(HWND hwnd, HWND ancestor) {
    return ancestor != NULLHANDLE && WinIsChild(hwnd, ancestor);
}

}  // namespace

PaletteDrag::~PaletteDrag() {
    End();
}

void PaletteDrag::Press(HWND window, std::size_t index, POINTL at) {
    // Clears any press still being tracked, so its capture and pointer are not leaked.
    End();
    window_ = window;
    item_ = index;
    start_ = at;
    WinSetCapture(HWND_DESKTOP, window);
}

bool PaletteDrag::Move(POINTL at) {
    if (!item_) return false;
    // Exactly 4 pixels is still a click; 5 on either axis starts the drag, and moving back does
    // not undo it.
    if (!Dragging() &&
        (std::abs(at.x - start_.x) > kDragStartDistance || std::abs(at.y - start_.y) > kDragStartDistance))
        StartDragging();
    if (pointer_) WinSetPointer(HWND_DESKTOP, pointer_);
    return true;
}

bool PaletteDrag::Release(POINTL at, bool ctrl) {
    if (!item_) return false;
    // Copied out because End clears both, and End runs first so that capture is gone before the
    // drop.
    const std::size_t item = *item_;
    const bool dropped = Dragging();
    End();
    if (dropped) {
        if (const HWND target = DropTarget(at)) palette_.Drop(item, target, ctrl);
    }
    return true;
}

void PaletteDrag::StartDragging() {
    dragging_ = true;
    pointer_ = palette_.MakeDragPointer(*item_);
}

void PaletteDrag::End() {
    // Leaves the capture alone if another window has taken it since.
    if (item_ && WinQueryCapture(HWND_DESKTOP) == window_) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    if (pointer_) {
        // The arrow is put back before the drag pointer is destroyed, so a destroyed pointer is
        // not left on screen.
        WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE));
        WinDestroyPointer(pointer_);
    }
    pointer_ = NULLHANDLE;
    dragging_ = false;
    item_.reset();
    window_ = NULLHANDLE;
}

HWND DropTarget(POINTL at) {
    const HWND target = WinWindowFromPoint(HWND_DESKTOP, &at, TRUE);
    // The desktop is the one window without a parent.
    if (!target || !WinQueryWindow(target, QW_PARENT)) return NULLHANDLE;
    if (IsWithin(target, ObjectDesktopWindow()) || IsWithin(target, ColorPaletteWindow()) ||
        IsWithin(target, FontPaletteWindow()))
        return NULLHANDLE;
    return target;
}

}  // namespace platform::wps
