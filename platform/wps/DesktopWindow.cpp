// The desktop's window: beneath every other window, the size of the screen, showing each object as its
// icon with its title under it in a column of slots from the top-left corner. A double click on an icon
// opens the object's default view; mouse button 2 on it shows the object's popup menu.
#include <string>

#include "platform/gpi.h"
#include "platform/gpi_pointers.h"
#include "platform/win.h"
#include "platform/win_menus.h"
#include "platform/win_system.h"
#include "platform/wps_desktop.h"
#include "wps/ObjectStore.h"
#include "wps/palettes/Palettes.h"

namespace platform::wps {
namespace {

constexpr char kDesktopClass[] = "WPObjectDesktop";
constexpr LONG kSlotWidth = 96;
constexpr LONG kSlotHeight = 72;
constexpr LONG kIconSize = 32;
constexpr LONG kMargin = 8;

struct DesktopState {
    HWND window = NULLHANDLE;
    HWND popup = NULLHANDLE;
    WPObject* popupObject = nullptr;
};

// All functions of this file share this one state, created on first use.
DesktopState& State() {
    static DesktopState state;
    return state;
}

// The y axis runs upwards, so later slots have smaller coordinates. On a screen 768 high, slot 0
// spans y 688 to 760 and slot 1 spans 616 to 688, both from x 8 to 104. Painting, hit testing and
// ObjectIconCenter all rely on this layout.
RECTL SlotRect(std::size_t index) {
    const LONG top = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN) - kMargin - LONG(index) * kSlotHeight;
    return RECTL{kMargin, top - kSlotHeight, kMargin + kSlotWidth, top};
}

// The slot number is the object's position in the store's list, the same numbering that Paint
// uses.
WPObject* ObjectAt(LONG x, LONG y) {
    const auto objects = ObjectStore::Get().Objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const RECTL slot = SlotRect(i);
        // Left and bottom edges are inside, right and top edges outside, so y 688, shared by slots
        // 0 and 1 in a 768-high screen, belongs to slot 0 alone.
        if (x >= slot.xLeft && x < slot.xRight && y >= slot.yBottom && y < slot.yTop) return objects[i];
    }
    return nullptr;
}

void PaintObject(HPS hps, WPObject* object, const RECTL& slot) {
    // In a slot from x 8 to 104 with its top at 760, the icon starts at (40, 728) and the title
    // gets y 688 to 726, two units below it.
    const LONG iconX = (slot.xLeft + slot.xRight - kIconSize) / 2;
    const LONG iconY = slot.yTop - kIconSize;
    if (const HPOINTER icon = wpQueryIcon(object)) WinDrawPointer(hps, iconX, iconY, icon, DP_NORMAL);
    RECTL title{slot.xLeft, slot.yBottom, slot.xRight, iconY - 2};
    const PSZ text = wpQueryTitle(object);
    WinDrawText(hps, -1, text ? text : "", &title, CLR_WHITE, SYSCLR_BACKGROUND, DT_CENTER | DT_TOP);
}

void Paint(HWND hwnd) {
    RECTL area{};
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    WinQueryWindowRect(hwnd, &area);
    WinFillRect(hps, &area, SYSCLR_BACKGROUND);
    const auto objects = ObjectStore::Get().Objects();
    for (std::size_t i = 0; i < objects.size(); ++i) PaintObject(hps, objects[i], SlotRect(i));
    WinEndPaint(hps);
}

// The popup menu every object starts from: the Open submenu and Help.
HWND BuildPopupMenu(HWND owner) {
    const HWND menu =
        WinCreateWindow(HWND_OBJECT, WC_MENU, "", 0, 0, 0, 0, 0, owner, HWND_BOTTOM, 0, nullptr, nullptr);
    // The Open submenu starts empty; it is created before its item because the item carries its
    // handle.
    const HWND open = WinCreateWindow(HWND_OBJECT, WC_MENU, "", 0, 0, 0, 0, 0, menu, HWND_BOTTOM,
                                      WPMENUID_OPEN, nullptr, nullptr);
    MENUITEM openItem{MIT_END, MIS_TEXT | MIS_SUBMENU, 0, USHORT(WPMENUID_OPEN), open, 0};
    WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&openItem), MPFROMP("~Open"));
    MENUITEM helpItem{MIT_END, MIS_TEXT, 0, USHORT(WPMENUID_HELP), NULLHANDLE, 0};
    WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&helpItem), MPFROMP("~Help"));
    return menu;
}

POINTL PointOf(MPARAM mp) {
    // The casts to SHORT keep the sign, so 0xFFFB becomes -5 instead of 65531.
    return POINTL{SHORT(SHORT1FROMMP(mp)), SHORT(SHORT2FROMMP(mp))};
}

MRESULT DesktopProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_PAINT:
            Paint(hwnd);
            return 0;
        case WM_BUTTON1DBLCLK: {
            const POINTL at = PointOf(mp1);
            if (WPObject* object = ObjectAt(at.x, at.y)) wpOpen(object, hwnd, OPEN_DEFAULT, 0);
            return MRFROMLONG(TRUE);
        }
        case WM_CONTEXTMENU: {
            const POINTL at = PointOf(mp1);
            if (WPObject* object = ObjectAt(at.x, at.y)) ShowObjectPopupMenu(object, at.x, at.y);
            return MRFROMLONG(TRUE);
        }
        case WM_OPENPALETTE:
            // The palette is opened while this window handles the message, and the result travels
            // back to the sender as the message's reply.
            return MRFROMLONG(OpenPaletteHere(PaletteKind(LONGFROMMP(mp1))));
        case WM_COMMAND:
            // The object may have been deleted while its menu was up, so the remembered pointer is
            // looked up in the store before use.
            if (WPObject* object = State().popupObject; object && ObjectStore::Get().Find(object))
                wpMenuItemSelected(object, NULLHANDLE, SHORT1FROMMP(mp1));
            return 0;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

}  // namespace

HWND StartObjectDesktop(DesktopWindowView view) {
    DesktopState& state = State();
    // A second call returns the existing window and ignores view. If creation failed, the handle
    // is still null and the next call tries again.
    if (state.window) return state.window;
    WinRegisterClass(WinQueryAnchorBlock(HWND_DESKTOP), kDesktopClass, DesktopProc, 0, 0);
    const ULONG style = view == DesktopWindowView::Shown ? WS_VISIBLE : 0;
    state.window = WinCreateWindow(
        HWND_DESKTOP, kDesktopClass, "", style, 0, 0, WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN),
        WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), NULLHANDLE, HWND_BOTTOM, 0, nullptr, nullptr);
    return state.window;
}

void StopObjectDesktop() {
    DesktopState& state = State();
    ClosePalettes();
    // The popup is owned by the desktop window, so it is destroyed before its owner.
    if (state.popup) WinDestroyWindow(state.popup);
    if (state.window) WinDestroyWindow(state.window);
    // Resetting the state drops the stale handles and popupObject, so StartObjectDesktop can build
    // a new window.
    state = DesktopState{};
}

HWND ObjectDesktopWindow() {
    return State().window;
}

// Gives the middle of the icon, not of the slot: for slot 0 on a 768-high screen that is (56,
// 744). When the object is not listed, center is left untouched.
bool ObjectIconCenter(WPObject* object, POINTL* center) {
    const auto objects = ObjectStore::Get().Objects();
    for (std::size_t i = 0; i < objects.size(); ++i) {
        if (objects[i] != object) continue;
        const RECTL slot = SlotRect(i);
        *center = POINTL{(slot.xLeft + slot.xRight) / 2, slot.yTop - kIconSize / 2};
        return true;
    }
    return false;
}

HWND ShowObjectPopupMenu(WPObject* object, LONG x, LONG y) {
    DesktopState& state = State();
    if (!state.window || !ObjectStore::Get().Find(object)) return NULLHANDLE;
    // Only one popup is kept, so the one from the previous call goes first.
    if (state.popup) WinDestroyWindow(state.popup);
    state.popup = BuildPopupMenu(state.window);
    // This must be set before the menu is shown, because WM_COMMAND carries only the item's id and
    // DesktopProc finds the object here.
    state.popupObject = object;
    // The object changes the menu before it appears, so its own items are there from the start.
    wpModifyPopupMenu(object, state.popup, state.window, ULONG(MIT_END));
    WinPopupMenu(state.window, state.window, state.popup, x, y, 0, PU_MOUSEBUTTON2 | PU_KEYBOARD);
    return state.popup;
}

// New and deleted objects change what the desktop shows.
void RepaintObjectDesktop() {
    if (State().window) WinInvalidateRect(State().window, nullptr, FALSE);
}

}  // namespace platform::wps
