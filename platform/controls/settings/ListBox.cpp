#include "controls/settings/ListBox.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "controls/settings/ControlWindows.h"
#include "controls/settings/SettingsPainting.h"
#include "platform/win_listbox.h"

namespace platform::controls {

namespace {

constexpr LONG kBorder = 1;

LONG ScrollBarWidth() {
    return std::max<LONG>(WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL), 8);
}
LONG ScrollBarHeight() {
    return std::max<LONG>(WinQuerySysValue(HWND_DESKTOP, SV_CYHSCROLL), 8);
}

}  // namespace

ListBox::ListBox(HWND hwnd, const CREATESTRUCT&) : hwnd_(hwnd), lineHeight_(LineHeight(hwnd)) {}

bool ListBox::Multiple() const {
    return WinQueryWindowULong(hwnd_, QWL_STYLE) & LS_MULTIPLESEL;
}

ListBox::Layout ListBox::ComputeLayout() const {
    const RECTL inner = Inset(WindowRect(hwnd_), kBorder);
    const bool horizontal = WinQueryWindowULong(hwnd_, QWL_STYLE) & LS_HORZSCROLL;
    const LONG barBottom = horizontal ? inner.yBottom + ScrollBarHeight() : inner.yBottom;
    const LONG barLeft = inner.xRight - ScrollBarWidth();
    Layout layout{};
    layout.items = RECTL{inner.xLeft, barBottom, barLeft, inner.yTop};
    layout.vertical = RECTL{barLeft, barBottom, inner.xRight, inner.yTop};
    if (horizontal) layout.horizontal = RECTL{inner.xLeft, inner.yBottom, barLeft, barBottom};
    return layout;
}

LONG ListBox::VisibleRows() const {
    const RECTL area = ComputeLayout().items;
    return std::max<LONG>(1, (area.yTop - area.yBottom) / lineHeight_);
}

MRESULT ListBox::InsertItem(SHORT where, const char* text) {
    Item item{text ? text : "", nullptr, false};
    LONG index = where;
    if (where == LIT_END) {
        index = static_cast<LONG>(items_.size());
    } else if (where == LIT_SORTASCENDING || where == LIT_SORTDESCENDING) {
        const bool ascending = where == LIT_SORTASCENDING;
        auto it = std::find_if(items_.begin(), items_.end(), [&](const Item& other) {
            return ascending ? other.text > item.text : other.text < item.text;
        });
        index = static_cast<LONG>(it - items_.begin());
    } else if (where < 0 || where > static_cast<LONG>(items_.size())) {
        return MRFROMLONG(static_cast<USHORT>(LIT_ERROR));
    }
    items_.insert(items_.begin() + index, std::move(item));
    widest_ = -1;
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(index);
}

MRESULT ListBox::DeleteItem(SHORT index) {
    if (!Valid(index)) return MRFROMLONG(static_cast<USHORT>(LIT_ERROR));
    items_.erase(items_.begin() + index);
    widest_ = -1;
    cursor_ = std::clamp<LONG>(cursor_, 0, std::max<LONG>(0, static_cast<LONG>(items_.size()) - 1));
    ScrollTo(top_);
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(static_cast<ULONG>(items_.size()));
}

MRESULT ListBox::DeleteAll() {
    items_.clear();
    widest_ = -1;
    top_ = cursor_ = xOffset_ = 0;
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

MRESULT ListBox::SelectItem(SHORT index, bool select) {
    if (index == LIT_NONE) {
        for (Item& item : items_) item.selected = false;
        Changed();
        return MRFROMLONG(TRUE);
    }
    if (!Valid(index)) return MRFROMLONG(FALSE);
    if (select && !Multiple()) {
        for (Item& item : items_) item.selected = false;
    }
    items_[index].selected = select;
    if (select) cursor_ = index;
    Changed();
    return MRFROMLONG(TRUE);
}

MRESULT ListBox::QuerySelection(SHORT after) const {
    const LONG start = after == LIT_FIRST ? 0 : after + 1;
    for (LONG i = std::max<LONG>(start, 0); i < static_cast<LONG>(items_.size()); ++i) {
        if (items_[i].selected) return MRFROMLONG(i);
    }
    return MRFROMLONG(static_cast<USHORT>(LIT_NONE));
}

MRESULT ListBox::QueryItemText(SHORT index, USHORT size, char* buffer) const {
    if (!Valid(index) || buffer == nullptr || size == 0) return MRFROMLONG(0);
    const std::string& text = items_[index].text;
    const size_t length = std::min<size_t>(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
    return MRFROMLONG(static_cast<ULONG>(length));
}

MRESULT ListBox::SetItemText(SHORT index, const char* text) {
    if (!Valid(index)) return MRFROMLONG(FALSE);
    items_[index].text = text ? text : "";
    widest_ = -1;
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

MRESULT ListBox::SetItemHandle(SHORT index, MPARAM handle) {
    if (!Valid(index)) return MRFROMLONG(FALSE);
    items_[index].handle = handle;
    return MRFROMLONG(TRUE);
}

MRESULT ListBox::QueryItemHandle(SHORT index) const {
    return Valid(index) ? items_[index].handle : nullptr;
}

MRESULT ListBox::QueryItemTextLength(SHORT index) const {
    if (!Valid(index)) return MRFROMLONG(static_cast<USHORT>(LIT_ERROR));
    return MRFROMLONG(static_cast<ULONG>(items_[index].text.size()));
}

void ListBox::Changed() {
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    NotifyOwner(hwnd_, LN_SELECT, MPFROMHWND(hwnd_));
}

void ListBox::Choose(LONG index) {
    MoveCursor(index);
    const bool already =
        items_[index].selected &&
        std::count_if(items_.begin(), items_.end(), [](const Item& i) { return i.selected; }) == 1;
    if (already) return;
    for (Item& item : items_) item.selected = false;
    items_[index].selected = true;
    Changed();
}

void ListBox::Toggle(LONG index) {
    MoveCursor(index);
    items_[index].selected = !items_[index].selected;
    Changed();
}

void ListBox::MoveCursor(LONG index) {
    cursor_ = index;
    if (cursor_ < top_) ScrollTo(cursor_);
    if (cursor_ >= top_ + VisibleRows()) ScrollTo(cursor_ - VisibleRows() + 1);
    WinInvalidateRect(hwnd_, nullptr, FALSE);
}

void ListBox::ScrollTo(LONG top) {
    const LONG last = std::max<LONG>(0, static_cast<LONG>(items_.size()) - VisibleRows());
    const LONG newTop = std::clamp<LONG>(top, 0, last);
    if (newTop == top_) return;
    top_ = newTop;
    WinInvalidateRect(hwnd_, nullptr, FALSE);
}

void ListBox::ScrollHorizontally(LONG by) {
    ScrollHorizontallyTo(xOffset_ + by);
}

void ListBox::ScrollHorizontallyTo(LONG offset) {
    if (!(WinQueryWindowULong(hwnd_, QWL_STYLE) & LS_HORZSCROLL)) return;
    const RECTL area = ComputeLayout().items;
    const LONG limit = std::max<LONG>(0, WidestItem() - (area.xRight - area.xLeft) + 2);
    xOffset_ = std::clamp<LONG>(offset, 0, limit);
    WinInvalidateRect(hwnd_, nullptr, FALSE);
}

LONG ListBox::WidestItem() const {
    if (widest_ >= 0) return widest_;
    HPS hps = WinGetPS(hwnd_);
    widest_ = 0;
    for (const Item& item : items_) widest_ = std::max(widest_, TextWidthIn(hps, item.text));
    WinReleasePS(hps);
    return widest_;
}

ScrollBar ListBox::VerticalBar(const Layout& layout) const {
    return ScrollBar(layout.vertical, true,
                     ScrollRange{top_, VisibleRows(), static_cast<LONG>(items_.size())});
}

// The horizontal bar counts pixels of the widest item.
ScrollBar ListBox::HorizontalBar(const Layout& layout) const {
    const LONG width = layout.items.xRight - layout.items.xLeft;
    return ScrollBar(layout.horizontal, false,
                     ScrollRange{xOffset_, width, std::max(width, WidestItem() + 2)});
}

void ListBox::Scroll(ScrollHit hit, bool vertical, const Layout& layout) {
    const LONG line = vertical ? 1 : TextWidth(hwnd_, "x");
    const LONG page = vertical ? VisibleRows() : layout.items.xRight - layout.items.xLeft;
    LONG by = 0;
    if (hit == ScrollHit::LineBack) by = -line;
    if (hit == ScrollHit::LineForward) by = line;
    if (hit == ScrollHit::PageBack) by = -page;
    if (hit == ScrollHit::PageForward) by = page;
    if (vertical)
        ScrollTo(top_ + by);
    else
        ScrollHorizontally(by);
}

MRESULT ListBox::Button1Down(MPARAM mp1) {
    WinSetFocus(HWND_DESKTOP, hwnd_);
    const POINTL pt = PointFromMp(mp1);
    const Layout layout = ComputeLayout();
    if (PressScrollBar(layout, pt) || !Contains(layout.items, pt.x, pt.y)) return MRFROMLONG(TRUE);
    const LONG index = top_ + (layout.items.yTop - 1 - pt.y) / lineHeight_;
    if (!Valid(index)) return MRFROMLONG(TRUE);
    if (Multiple())
        Toggle(index);
    else
        Choose(index);
    return MRFROMLONG(TRUE);
}

// A press on a scroll bar scrolls, or takes hold of the thumb for dragging; false when it missed the bars.
bool ListBox::PressScrollBar(const Layout& layout, POINTL pt) {
    for (bool vertical : {true, false}) {
        const ScrollBar bar = vertical ? VerticalBar(layout) : HorizontalBar(layout);
        const ScrollHit hit = bar.HitTest(pt.x, pt.y);
        if (hit == ScrollHit::None && !Contains(vertical ? layout.vertical : layout.horizontal, pt.x, pt.y))
            continue;
        if (hit == ScrollHit::Thumb) {
            grip_ = bar.Grip(pt.x, pt.y);
            gripVertical_ = vertical;
            WinSetCapture(HWND_DESKTOP, hwnd_);
        } else {
            Scroll(hit, vertical, layout);
        }
        return true;
    }
    return false;
}

MRESULT ListBox::MouseMove(MPARAM mp1) {
    if (grip_ < 0) return WinDefWindowProc(hwnd_, WM_MOUSEMOVE, mp1, nullptr);
    const POINTL pt = PointFromMp(mp1);
    const Layout layout = ComputeLayout();
    if (gripVertical_)
        ScrollTo(VerticalBar(layout).FirstWhenDragged(pt.x, pt.y, grip_));
    else
        ScrollHorizontallyTo(HorizontalBar(layout).FirstWhenDragged(pt.x, pt.y, grip_));
    return MRFROMLONG(TRUE);
}

MRESULT ListBox::Button1Up() {
    if (grip_ >= 0 && WinQueryCapture(HWND_DESKTOP) == hwnd_) WinSetCapture(HWND_DESKTOP, NULLHANDLE);
    grip_ = -1;
    return MRFROMLONG(TRUE);
}

// The next item after the cursor, wrapping round, whose text starts with `ch` in either case; -1 if none.
LONG ListBox::ItemStartingWith(USHORT ch) const {
    const LONG count = static_cast<LONG>(items_.size());
    for (LONG step = 1; step <= count; ++step) {
        const LONG index = (cursor_ + step) % count;
        const std::string& text = items_[index].text;
        if (!text.empty() && std::tolower(static_cast<unsigned char>(text[0])) == std::tolower(ch))
            return index;
    }
    return -1;
}

MRESULT ListBox::Char(MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if (flags & KC_KEYUP) return WinDefWindowProc(hwnd_, WM_CHAR, mp1, mp2);
    if (!(flags & KC_VIRTUALKEY)) {
        // With Alt or Ctrl the character is left to the dialog (mnemonics).
        const USHORT ch = SHORT1FROMMP(mp2);
        const bool plain = (flags & KC_CHAR) && !(flags & (KC_ALT | KC_CTRL)) && ch > ' ' && ch <= 0xFF;
        return plain ? JumpToItem(ch) : WinDefWindowProc(hwnd_, WM_CHAR, mp1, mp2);
    }
    const LONG count = static_cast<LONG>(items_.size());
    LONG target = -1;
    switch (SHORT2FROMMP(mp2)) {
        case VK_UP:
            target = cursor_ - 1;
            break;
        case VK_DOWN:
            target = cursor_ + 1;
            break;
        case VK_PAGEUP:
            target = cursor_ - VisibleRows();
            break;
        case VK_PAGEDOWN:
            target = cursor_ + VisibleRows();
            break;
        case VK_HOME:
            target = 0;
            break;
        case VK_END:
            target = count - 1;
            break;
        case VK_LEFT:
            ScrollHorizontally(-TextWidth(hwnd_, "x"));
            return MRFROMLONG(TRUE);
        case VK_RIGHT:
            ScrollHorizontally(TextWidth(hwnd_, "x"));
            return MRFROMLONG(TRUE);
        case VK_SPACE:
            if (Multiple() && Valid(cursor_)) Toggle(cursor_);
            return MRFROMLONG(TRUE);
        case VK_ENTER:
        case VK_NEWLINE:
            NotifyOwner(hwnd_, LN_ENTER, MPFROMHWND(hwnd_));
            return MRFROMLONG(TRUE);
        default:
            return WinDefWindowProc(hwnd_, WM_CHAR, mp1, mp2);
    }
    if (count == 0) return MRFROMLONG(TRUE);
    target = std::clamp<LONG>(target, 0, count - 1);
    if (Multiple())
        MoveCursor(target);
    else
        Choose(target);
    return MRFROMLONG(TRUE);
}

// A character typed moves the cursor (and the single selection) to the next item starting with it.
MRESULT ListBox::JumpToItem(USHORT ch) {
    const LONG index = ItemStartingWith(ch);
    if (index < 0) return MRFROMLONG(TRUE);
    if (Multiple())
        MoveCursor(index);
    else
        Choose(index);
    return MRFROMLONG(TRUE);
}

void ListBox::PaintItems(HPS hps, const RECTL& area) {
    WinFillRect(hps, &area, SYSCLR_ENTRYFIELD);
    const bool focused = HasFocus(hwnd_);
    for (LONG i = top_; i < static_cast<LONG>(items_.size()); ++i) {
        const LONG yTop = area.yTop - (i - top_) * lineHeight_;
        if (yTop - lineHeight_ < area.yBottom) break;
        RECTL row{area.xLeft, yTop - lineHeight_, area.xRight, yTop};
        const Item& item = items_[i];
        if (item.selected) WinFillRect(hps, &row, SYSCLR_HILITEBACKGROUND);
        RECTL text{row.xLeft + 1 - xOffset_, row.yBottom, row.xRight, row.yTop};
        const LONG color = item.selected ? SYSCLR_HILITEFOREGROUND : TextColor(hwnd_);
        WinDrawText(hps, -1, item.text.c_str(), &text, color, 0, DT_LEFT | DT_VCENTER);
        if (focused && i == cursor_) DrawFrame(hps, row, SYSCLR_WINDOWTEXT);
    }
}

// A new font (or colour) parameter: rows and widths are measured anew.
void ListBox::FontChanged() {
    lineHeight_ = LineHeight(hwnd_);
    widest_ = -1;
    ScrollTo(top_);
    WinInvalidateRect(hwnd_, nullptr, FALSE);
}

void ListBox::Paint() {
    HPS hps = WinBeginPaint(hwnd_, NULLHANDLE, nullptr);
    if (hps == NULLHANDLE) return;
    const Layout layout = ComputeLayout();
    const RECTL whole = WindowRect(hwnd_);
    WinFillRect(hps, &whole, SYSCLR_SCROLLBAR);
    DrawFrame(hps, whole, SYSCLR_WINDOWFRAME);
    PaintItems(hps, layout.items);
    VerticalBar(layout).Paint(hps);
    if (layout.horizontal.xRight > layout.horizontal.xLeft) HorizontalBar(layout).Paint(hps);
    WinEndPaint(hps);
}

MRESULT ListBox::Dispatch(ULONG msg, MPARAM mp1, MPARAM mp2) {
    const SHORT index = static_cast<SHORT>(SHORT1FROMMP(mp1));
    switch (msg) {
        case LM_QUERYITEMCOUNT:
            return MRFROMLONG(static_cast<ULONG>(items_.size()));
        case LM_INSERTITEM:
            return InsertItem(index, static_cast<const char*>(mp2));
        case LM_SETTOPINDEX:
            ScrollTo(index);
            return MRFROMLONG(TRUE);
        case LM_QUERYTOPINDEX:
            return MRFROMLONG(static_cast<ULONG>(top_));
        case LM_DELETEITEM:
            return DeleteItem(index);
        case LM_DELETEALL:
            return DeleteAll();
        case LM_SELECTITEM:
            return SelectItem(index, LONGFROMMP(mp2) != 0);
        case LM_QUERYSELECTION:
            return QuerySelection(index);
        case LM_SETITEMTEXT:
            return SetItemText(index, static_cast<const char*>(mp2));
        case LM_QUERYITEMTEXTLENGTH:
            return QueryItemTextLength(index);
        case LM_QUERYITEMTEXT:
            return QueryItemText(index, SHORT2FROMMP(mp1), static_cast<char*>(mp2));
        case LM_SETITEMHANDLE:
            return SetItemHandle(index, mp2);
        case LM_QUERYITEMHANDLE:
            return QueryItemHandle(index);
        case WM_PAINT:
            Paint();
            return nullptr;
        case WM_BUTTON1DOWN:
            return Button1Down(mp1);
        case WM_MOUSEMOVE:
            return MouseMove(mp1);
        case WM_BUTTON1UP:
            return Button1Up();
        case WM_CHAR:
            return Char(mp1, mp2);
        case WM_SETFOCUS:
            WinInvalidateRect(hwnd_, nullptr, FALSE);
            NotifyOwner(hwnd_, SHORT1FROMMP(mp2) ? LN_SETFOCUS : LN_KILLFOCUS, MPFROMHWND(hwnd_));
            return nullptr;
        case WM_SIZE:
            ScrollTo(top_);
            return nullptr;
        case WM_PRESPARAMCHANGED:
            FontChanged();
            return WinDefWindowProc(hwnd_, msg, mp1, mp2);
        default:
            return WinDefWindowProc(hwnd_, msg, mp1, mp2);
    }
}

MRESULT ListBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return ControlWindows<ListBox>::Proc(hwnd, msg, mp1, mp2);
}

}  // namespace platform::controls
