// Where the bar, the indicator, the arrow buttons and the visible task buttons go, and which arrows are
// enabled. The arithmetic is BarGeometry's; this file applies it to the windows.
#include "bar/BarWindow.h"
#include "platform/win_controls.h"
#include "tasks/IndicatorWindow.h"
#include "tasks/TaskList.h"

namespace {

constexpr ULONG kArrowFlags = SWP_SIZE | SWP_MOVE | SWP_SHOW;
// No SWP_SIZE: task buttons get their size at creation, and their records leave cx and cy at zero.
constexpr ULONG kVisibleButtonFlags = SWP_MOVE | SWP_SHOW;
static_assert(kArrowFlags == 0x0B && kVisibleButtonFlags == 0x0A);
constexpr ULONG kIconStyleMask = BS_ICON | BS_MINIICON;

}  // namespace

void BarWindow::ComputeBarGeometry() {
    // A 32-pixel icon gives a 40-pixel button. The sizes are set before the strip, which is
    // computed from them.
    cxButton = (settings.useMiniIcon ? cxIconHalf : cxIcon) + 8;
    cyButton = (settings.useMiniIcon ? cyIconHalf : cyIcon) + 8;
    const BarEdge edge = EdgeOfLocation(settings.taskListLocation);
    // Without an edge, the previous strip and window positions stay as they are.
    if (edge == BarEdge::None) return;
    strip = ComputeStrip(edge, cxButton, cyButton, cxScreen, cyScreen);
    SetPosition(strip.xBar, strip.yBar, strip.cxBar, strip.cyBar, SWP_MOVE | SWP_SIZE);
    pIndicator->Place(settings.taskListLocation, cxScreen, cyScreen);
    ULONG idPointers[kArrowCount]{};
    for (ULONG k = 0; k < kArrowCount; ++k) {
        const ArrowPlace& place = strip.arrows[k];
        SWP& swp = aswpArrows[k];
        swp.fl = kArrowFlags;
        swp.x = place.x;
        swp.y = place.y;
        swp.cx = place.cx;
        swp.cy = place.cy;
        idPointers[k] = place.idPointer;
    }
    ReplaceArrowImages(idPointers);
    WinSetMultWindowPos(hab, aswpArrows, kArrowCount);
}

// The pointers follow the strip's orientation: left and right for horizontal bars, down and up for
// vertical ones.
void BarWindow::ReplaceArrowImages(const ULONG (&idPointers)[kArrowCount]) {
    for (ULONG k = 0; k < kArrowCount; ++k) {
        const HPOINTER hptr = WinLoadPointer(HWND_DESKTOP, hmodResources, idPointers[k]);
        BTNCDATA data{sizeof(BTNCDATA), 0, 0, hptr};
        WNDPARAMS params{};
        params.fsStatus = WPM_CTLDATA;
        params.cbCtlData = sizeof data;
        params.pCtlData = &data;
        // The message is sent, not posted, so the button handles it while the local structures
        // still exist.
        WinSendMsg(aswpArrows[k].hwnd, WM_SETWINDOWPARAMS, &params, nullptr);
        WinSetWindowBits(aswpArrows[k].hwnd, QWL_STYLE, settings.useMiniIcon ? BS_MINIICON : BS_ICON,
                         kIconStyleMask);
        // The old image is destroyed only after the button has been given the new one, so the
        // button is never left with a destroyed pointer.
        WinDestroyPointer(ahptrArrows[k]);
        ahptrArrows[k] = hptr;
    }
}

// Only fills in the records. ApplyButtonLayout later moves the buttons, and OnControlPointer uses
// the flyover position when it shows one.
void BarWindow::PlaceVisibleButton(ULONG i, LONG along) {
    SWP& button = aswpButtons[i];
    SWP& flyover = aswpFlyovers[i];
    button.fl = kVisibleButtonFlags;
    flyover.fl = SWP_MOVE;
    const BarEdge edge = EdgeOfLocation(settings.taskListLocation);
    const ButtonPlace place =
        PlaceButton(edge, strip, cxButton, cyButton, along, flyover.cx, flyover.cy, {cxScreen, cyScreen});
    button.x = place.bx;
    button.y = place.by;
    flyover.x = place.fx;
    flyover.y = place.fy;
}

// Returns the index just past the last placed task. With firstVisible 4, 6 slots and 9 tasks, it
// places 4 to 8 and returns 9.
ULONG BarWindow::PlaceButtons() {
    const bool horizontal = IsHorizontal(EdgeOfLocation(settings.taskListLocation));
    const LONG start = horizontal ? strip.cxArrow : strip.cyArrow;
    const LONG step = horizontal ? cxButton : cyButton;
    const ULONG n = TaskCount();
    ULONG i = firstVisible;
    for (; i < firstVisible + strip.cSlots && i < n; ++i)
        PlaceVisibleButton(i, start + static_cast<LONG>(i - firstVisible) * step);
    return i;
}

// Fills slots from the far end back, with the same return value as PlaceButtons. The + 1 is there
// because `along` names a button's lower corner: with end 972 and step 40, the first button starts
// at 932 and the next at 892.
ULONG BarWindow::PlaceButtonsReversed() {
    const bool horizontal = IsHorizontal(EdgeOfLocation(settings.taskListLocation));
    const LONG end = horizontal ? cxScreen - strip.cxArrow : cyScreen - strip.cyArrow;
    const LONG step = horizontal ? cxButton : cyButton;
    const ULONG n = TaskCount();
    ULONG i = firstVisible;
    for (; i < firstVisible + strip.cSlots && i < n; ++i)
        PlaceVisibleButton(i, end - static_cast<LONG>(i - firstVisible + 1) * step);
    return i;
}

// Tasks before firstVisible and from `last` on are hidden, and each such group enables the arrow
// that leads to it. The records are applied in one call, so the buttons change together.
void BarWindow::ApplyButtonLayout() {
    const ULONG n = TaskCount();
    const ULONG idBack = settings.fReversed ? ID_ARROW_HIGH : ID_ARROW_LOW;
    BOOL fBack = FALSE;
    BOOL fForward = FALSE;
    if (firstVisible > 0) {
        for (ULONG i = 0; i < firstVisible; ++i) aswpButtons[i].fl = SWP_HIDE;
        fBack = TRUE;
    }
    const ULONG last = settings.fReversed ? PlaceButtonsReversed() : PlaceButtons();
    if (last < n) {
        for (ULONG i = last; i < n; ++i) aswpButtons[i].fl = SWP_HIDE;
        fForward = TRUE;
    }
    WinSetMultWindowPos(hab, aswpButtons, n);
    // aswpArrows[0] is the left or bottom arrow. In reversed order it leads forward, as in
    // OnCommand, so the two states swap: at the start of a long list, only this arrow is enabled.
    const BOOL fFirst = idBack == ID_ARROW_LOW ? fBack : fForward;
    const BOOL fSecond = idBack == ID_ARROW_LOW ? fForward : fBack;
    WinEnableWindow(aswpArrows[0].hwnd, fFirst);
    WinEnableWindow(aswpArrows[1].hwnd, fSecond);
}
