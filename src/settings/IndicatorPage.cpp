/*
 * Shows the indicator's visibility, width and colour, and passes the edited values back to the
 * IndicatorWindow. The constructor loads the controls from it, DialogProc keeps the width and
 * colour controls enabled in step with the check box, and Apply reads them all. Nothing is stored
 * in the page itself: between loading and Apply, the controls hold the user's choices.
 */
#include "settings/IndicatorPage.h"

#include "bar/BarWindow.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_messages.h"
#include "platform/win_spinbutton.h"
#include "platform/win_valueset.h"
#include "resources/dialog.h"
#include "settings/ColorGrid.h"
#include "tasks/IndicatorSettings.h"
#include "tasks/IndicatorWindow.h"

namespace {

// The width field holds one digit.
constexpr ULONG kWidthDigits = 1;

}  // namespace

IndicatorPage::IndicatorPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook)
    : NotebookPage(bar, hwndDialog, hwndNotebook, IDD_INDICATOR_PAGE, "~Indicator"),
      hwndWidth(WinWindowFromID(hwnd, IDC_INDICATOR_WIDTH)),
      hwndColors(WinWindowFromID(hwnd, IDC_INDICATOR_COLOR)) {
    const IndicatorWindow& indicator = *bar->Indicator();
    WinSendMsg(WinWindowFromID(hwnd, IDC_INDICATOR_SHOW), BM_SETCHECK, MPFROMLONG(indicator.Enabled()),
               nullptr);
    // The upper limit comes first in this message. The limits are set before the value so that the
    // value is judged against the right range.
    WinSendMsg(hwndWidth, SPBM_SETLIMITS, MPFROMLONG(kMaxIndicatorWidth), MPFROMLONG(kMinIndicatorWidth));
    WinSendMsg(hwndWidth, SPBM_SETCURRENTVALUE, MPFROMLONG(indicator.Width()), nullptr);
    WinSendMsg(hwndWidth, SPBM_SETTEXTLIMIT, MPFROMLONG(kWidthDigits), nullptr);
    FillColors(indicator.ColorIndex());
    if (!indicator.Enabled()) EnableChoices(FALSE);
}

// Every item gets its colour index row by row; the stored colour's item is selected (none when the stored
// index lies outside the table).
void IndicatorPage::FillColors(LONG clrSelected) {
    for (USHORT row = 1; row <= kColorRows; ++row) {
        for (USHORT column = 1; column <= kColorColumns; ++column) {
            const GridItem item{row, column};
            // The item carries the colour index as its value, which Apply reads back. Row 2,
            // column 3 gets 1 * 8 + 2 = 10.
            WinSendMsg(hwndColors, VM_SETITEM, MPFROM2SHORT(row, column), MPFROMLONG(ColorOfItem(item)));
            if (ColorOfItem(item) == clrSelected) {
                WinSendMsg(hwndColors, VM_SELECTITEM, MPFROM2SHORT(row, column), nullptr);
            }
        }
    }
}

void IndicatorPage::EnableChoices(BOOL fEnable) {
    WinEnableWindow(hwndWidth, fEnable);
    WinEnableWindow(hwndColors, fEnable);
}

MRESULT IndicatorPage::DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    // A quick second click arrives as BN_DBLCLICKED, so both codes are handled. The new state is
    // then read from the box itself.
    if (msg == WM_CONTROL && SHORT1FROMMP(mp1) == IDC_INDICATOR_SHOW &&
        (SHORT2FROMMP(mp1) == BN_CLICKED || SHORT2FROMMP(mp1) == BN_DBLCLICKED)) {
        EnableChoices(LONGFROMMR(WinSendMsg(WinWindowFromID(hwnd, IDC_INDICATOR_SHOW), BM_QUERYCHECK, nullptr,
                                            nullptr)) != 0);
    }
    return NotebookPage::DialogProc(msg, mp1, mp2);
}

// With no colour selected (the stored index was outside the table and none was picked) the stored colour
// stays.
void IndicatorPage::Apply() {
    IndicatorWindow& indicator = *bar->Indicator();
    const MRESULT selected = WinSendMsg(hwndColors, VM_QUERYSELECTEDITEM, nullptr, nullptr);
    // The reply packs the row in its low half and the column in its high half; 0 in either fails
    // IsGridItem.
    const GridItem item{SHORT1FROMMR(selected), SHORT2FROMMR(selected)};
    const BOOL fShown = LONGFROMMR(WinSendMsg(WinWindowFromID(hwnd, IDC_INDICATOR_SHOW), BM_QUERYCHECK,
                                              nullptr, nullptr)) != 0;
    // The width and colour are read even if their controls are disabled, so switching the line off
    // does not lose them.
    const LONG clr =
        IsGridItem(item)
            ? LONGFROMMR(WinSendMsg(hwndColors, VM_QUERYITEM, MPFROM2SHORT(item.row, item.column), nullptr))
            : indicator.ColorIndex();
    LONG width = 0;
    // The length of 0 asks for the number as a LONG instead of text. SPBQ_UPDATEIFVALID takes in a
    // typed value if it lies within the limits.
    WinSendMsg(hwndWidth, SPBM_QUERYVALUE, MPFROMP(&width), MPFROM2SHORT(0, SPBQ_UPDATEIFVALID));
    indicator.Apply(fShown, clr, width);
}
