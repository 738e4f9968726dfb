/*
 * Binds each window to the C++ object that owns it. CreateWindow passes the object pointer in a
 * heap record as control data; GenericWindowProc takes it out at WM_CREATE, stores it in the
 * window word and frees the record. Later messages read the pointer from that word and go to the
 * virtual WindowProc. xPos and yPos hold the place the object chose, and DefaultProc answers
 * WM_MOVE by returning the window there. A class must be registered before CreateWindow can name
 * it.
 */
#include "foundation/WindowObject.h"

#include "foundation/GuardedHeap.h"
#include "foundation/WindowCreateRecord.h"

namespace {

// Room for the object pointer in window word 0 (one pointer-wide word).
inline constexpr ULONG kObjectWordBytes = 4;

}  // namespace

WindowObject::WindowObject() : hwnd(NULLHANDLE), hab(WinQueryAnchorBlock(HWND_DESKTOP)), xPos(0), yPos(0) {}

WindowObject::~WindowObject() {
    // The window can be gone before its object, for instance when its parent was destroyed first,
    // and nothing here clears hwnd at that point.
    if (WinIsWindow(hab, hwnd)) WinDestroyWindow(hwnd);
}

BOOL WindowObject::RegisterClass(PCSZ className, ULONG style, ULONG cbExtra) {
    // Without CS_MOVENOTIFY PM sends no WM_MOVE, and KeepPosition would not run.
    return WinRegisterClass(hab, className, GenericWindowProc, style | CS_MOVENOTIFY,
                            cbExtra + kObjectWordBytes);
}

HWND WindowObject::CreateWindow(HWND parent, PCSZ className, PCSZ text, ULONG style, LONG x, LONG y, LONG cx,
                                LONG cy, HWND owner, HWND insertBehind, ULONG id) {
    auto* record = static_cast<WindowCreateRecord*>(MemAlloc(sizeof(WindowCreateRecord)));
    record->cb = sizeof(WindowCreateRecord);
    record->object = this;
    // WM_CREATE sets hwnd and releases the record; a window that never got that far leaves both to us.
    hwnd = NULLHANDLE;
    const HWND created = WinCreateWindow(parent, className, text, style, x, y, cx, cy, owner, insertBehind,
                                         id, record, nullptr);
    // Tests hwnd, not `created`: if WindowProc refuses WM_CREATE, the result is 0 although the
    // record is already freed, and testing the result would free it twice.
    if (hwnd == NULLHANDLE) MemFree(record);
    hwnd = created;
    return hwnd;
}

MRESULT WindowObject::WindowProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    return DefaultProc(msg, mp1, mp2);
}

MRESULT WindowObject::DefaultProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_MOVE) return KeepPosition();
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Puts the window back where the object placed it, undoing a move by anyone else.
MRESULT WindowObject::KeepPosition() {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    // The comparison also ends the recursion: this move brings another WM_MOVE, which then finds
    // the window in place.
    if (swp.x != xPos || swp.y != yPos) WinSetWindowPos(hwnd, NULLHANDLE, xPos, yPos, 0, 0, SWP_MOVE);
    return nullptr;
}

BOOL WindowObject::SetPosition(LONG x, LONG y, LONG cx, LONG cy, ULONG fl) {
    // Stored before the call because WM_MOVE arrives during it; with the old values KeepPosition
    // would push the window back.
    if (fl & SWP_MOVE) {
        xPos = x;
        yPos = y;
    }
    return WinSetWindowPos(hwnd, HWND_TOP, x, y, cx, cy, fl);
}

void WindowObject::Hide() {
    WinShowWindow(hwnd, FALSE);
}

void WindowObject::ShowOnTop() {
    WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER);
}

BOOL WindowObject::Post(ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinPostMsg(hwnd, msg, mp1, mp2);
}

MRESULT WindowObject::Send(ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinSendMsg(hwnd, msg, mp1, mp2);
}

MRESULT WindowObject::GenericWindowProc(HWND w, ULONG msg, MPARAM mp1, MPARAM mp2) {
    WindowObject* object = nullptr;
    if (msg == WM_CREATE) {
        // A window of the class created without a record (not through CreateWindow) has no object.
        if (auto* record = static_cast<WindowCreateRecord*>(mp1)) {
            object = record->object;
            const auto* create = static_cast<const CREATESTRUCT*>(mp2);
            WinSetWindowPtr(w, QWL_USER, object);
            object->hwnd = w;
            object->xPos = create->x;
            object->yPos = create->y;
            MemFree(record);
        }
    } else {
        object = static_cast<WindowObject*>(WinQueryWindowPtr(w, QWL_USER));
    }
    if (object == nullptr) return WinDefWindowProc(w, msg, mp1, mp2);
    return object->WindowProc(msg, mp1, mp2);
}
