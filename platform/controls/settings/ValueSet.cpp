#include "controls/settings/ValueSet.h"

#include <algorithm>

#include "controls/settings/ControlWindows.h"
#include "controls/settings/SettingsPainting.h"
#include "platform/win_valueset.h"

namespace platform::controls {

namespace {

constexpr LONG kBorder = 2;
// The most items a value set holds. Each item is a cell of its window, so no screen shows more; a grid
// beyond it (rows and columns may each be up to 65 535) is refused at creation rather than allocated.
constexpr LONG kMostItems = 0xFFFF;

SIZEL GridFrom(const CREATESTRUCT& create) {
    const auto* data = static_cast<const VSCDATA*>(create.pCtlData);
    if (data == nullptr) return SIZEL{1, 1};
    return SIZEL{std::max<LONG>(1, data->usColumnCount), std::max<LONG>(1, data->usRowCount)};
}

bool GridFits(const CREATESTRUCT& create) {
    const SIZEL grid = GridFrom(create);
    return grid.cx <= kMostItems / grid.cy;
}

}  // namespace

ValueSet::ValueSet(HWND hwnd, const CREATESTRUCT& create)
    : hwnd_(hwnd),
      rows_(GridFrom(create).cy),
      columns_(GridFrom(create).cx),
      values_(static_cast<size_t>(rows_ * columns_), 0) {}

RECTL ValueSet::ItemRect(LONG row, LONG column) const {
    const RECTL area = Inset(WindowRect(hwnd_), kBorder);
    const LONG width = area.xRight - area.xLeft;
    const LONG height = area.yTop - area.yBottom;
    const LONG left = area.xLeft + (column - 1) * width / columns_;
    const LONG top = area.yTop - (row - 1) * height / rows_;
    return RECTL{left, area.yTop - row * height / rows_, area.xLeft + column * width / columns_, top};
}

MRESULT ValueSet::SetItem(LONG row, LONG column, ULONG value) {
    if (!Valid(row, column)) return MRFROMLONG(FALSE);
    Value(row, column) = value;
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

MRESULT ValueSet::SelectItem(LONG row, LONG column) {
    if (!Valid(row, column)) return MRFROMLONG(FALSE);
    selectedRow_ = row;
    selectedColumn_ = column;
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

void ValueSet::Choose(LONG row, LONG column) {
    if (!Valid(row, column) || (row == selectedRow_ && column == selectedColumn_)) return;
    SelectItem(row, column);
    NotifyOwner(hwnd_, VN_SELECT, MPFROM2SHORT(USHORT(row), USHORT(column)));
}

MRESULT ValueSet::Button1Down(MPARAM mp1) {
    WinSetFocus(HWND_DESKTOP, hwnd_);
    const POINTL pt = PointFromMp(mp1);
    for (LONG row = 1; row <= rows_; ++row) {
        for (LONG column = 1; column <= columns_; ++column) {
            if (Contains(ItemRect(row, column), pt.x, pt.y)) Choose(row, column);
        }
    }
    return MRFROMLONG(TRUE);
}

MRESULT ValueSet::Char(MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY)) return WinDefWindowProc(hwnd_, WM_CHAR, mp1, mp2);
    const LONG row = std::max<LONG>(selectedRow_, 1);
    const LONG column = std::max<LONG>(selectedColumn_, 1);
    const bool none = selectedRow_ == 0;
    switch (SHORT2FROMMP(mp2)) {
        case VK_LEFT:
            Choose(row, none ? 1 : std::max<LONG>(1, column - 1));
            break;
        case VK_RIGHT:
            Choose(row, none ? 1 : std::min(columns_, column + 1));
            break;
        case VK_UP:
            Choose(none ? 1 : std::max<LONG>(1, row - 1), column);
            break;
        case VK_DOWN:
            Choose(none ? 1 : std::min(rows_, row + 1), column);
            break;
        case VK_HOME:
            Choose(1, 1);
            break;
        case VK_END:
            Choose(rows_, columns_);
            break;
        case VK_ENTER:
        case VK_NEWLINE:
            NotifyOwner(hwnd_, VN_ENTER, MPFROM2SHORT(USHORT(selectedRow_), USHORT(selectedColumn_)));
            break;
        default:
            return WinDefWindowProc(hwnd_, WM_CHAR, mp1, mp2);
    }
    return MRFROMLONG(TRUE);
}

void ValueSet::Paint() {
    HPS hps = WinBeginPaint(hwnd_, NULLHANDLE, nullptr);
    if (hps == NULLHANDLE) return;
    const ULONG style = WinQueryWindowULong(hwnd_, QWL_STYLE);
    const RECTL whole = WindowRect(hwnd_);
    WinFillRect(hps, &whole, SYSCLR_DIALOGBACKGROUND);
    if (style & VS_BORDER) DrawEdges(hps, whole, false);
    if (style & VS_RGB) GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    for (LONG row = 1; row <= rows_; ++row) {
        for (LONG column = 1; column <= columns_; ++column) {
            const RECTL item = ItemRect(row, column);
            const RECTL swatch = Inset(item, 3);
            WinFillRect(hps, &swatch, static_cast<LONG>(Value(row, column)));
            if (style & VS_ITEMBORDER) DrawEdges(hps, Inset(item, 2), false);
        }
    }
    if (style & VS_RGB) GpiCreateLogColorTable(hps, LCOL_RESET, LCOLF_DEFAULT, 0, 0, nullptr);
    if (Valid(selectedRow_, selectedColumn_)) {
        const RECTL item = ItemRect(selectedRow_, selectedColumn_);
        DrawFrame(hps, item, SYSCLR_WINDOWTEXT);
        DrawFrame(hps, Inset(item, 1), SYSCLR_WINDOWTEXT);
        if (HasFocus(hwnd_)) DrawFrame(hps, Inset(item, 2), SYSCLR_HILITEBACKGROUND);
    }
    WinEndPaint(hps);
}

MRESULT ValueSet::Dispatch(ULONG msg, MPARAM mp1, MPARAM mp2) {
    const LONG row = SHORT1FROMMP(mp1);
    const LONG column = SHORT2FROMMP(mp1);
    switch (msg) {
        case VM_SETITEM:
            return SetItem(row, column, LONGFROMMP(mp2));
        case VM_QUERYITEM:
            return MRFROMLONG(Valid(row, column) ? Value(row, column) : 0);
        case VM_SELECTITEM:
            return SelectItem(row, column);
        case VM_QUERYSELECTEDITEM:
            return MRFROM2SHORT(USHORT(selectedRow_), USHORT(selectedColumn_));
        case WM_PAINT:
            Paint();
            return nullptr;
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            return Button1Down(mp1);
        case WM_CHAR:
            return Char(mp1, mp2);
        case WM_SETFOCUS:
            WinInvalidateRect(hwnd_, nullptr, FALSE);
            NotifyOwner(hwnd_, SHORT1FROMMP(mp2) ? VN_SETFOCUS : VN_KILLFOCUS,
                        MPFROM2SHORT(USHORT(selectedRow_), USHORT(selectedColumn_)));
            return nullptr;
        default:
            return WinDefWindowProc(hwnd_, msg, mp1, mp2);
    }
}

MRESULT ValueSetProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CREATE && !GridFits(*static_cast<const CREATESTRUCT*>(mp2))) return MRFROMLONG(TRUE);
    return ControlWindows<ValueSet>::Proc(hwnd, msg, mp1, mp2);
}

}  // namespace platform::controls
