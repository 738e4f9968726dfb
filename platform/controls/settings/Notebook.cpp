#include "controls/settings/Notebook.h"

#include <algorithm>
#include <cstring>

#include "controls/settings/ControlWindows.h"
#include "controls/settings/SettingsPainting.h"

namespace platform::controls {
namespace {

// Sizes until BKM_SETDIMENSIONS changes them: tabs of a fixed width and one and a half lines high, square
// page buttons.
constexpr LONG kTabWidth = 80;
constexpr LONG kPageButtonSize = 21;

LONG TabHeight(HWND hwnd) {
    return LineHeight(hwnd) * 3 / 2;
}

}  // namespace

Notebook::Notebook(HWND hwnd, const CREATESTRUCT&)
    : hwnd_(hwnd),
      majorTab_{kTabWidth, TabHeight(hwnd)},
      minorTab_{majorTab_},
      pageButton_{kPageButtonSize, kPageButtonSize},
      pageColor_(SYSCLR_PAGEBACKGROUND),
      tabColor_(SYSCLR_BUTTONMIDDLE),
      tabTextColor_(SYSCLR_WINDOWTEXT) {}

NotebookLayout Notebook::Layout() const {
    return NotebookLayout(WindowRect(hwnd_), WinQueryWindowULong(hwnd_, QWL_STYLE), majorTab_, pageButton_,
                          LineHeight(hwnd_));
}

LONG Notebook::IndexOf(ULONG id) const {
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].id == id) return static_cast<LONG>(i);
    }
    return -1;
}

Notebook::Page* Notebook::Find(ULONG id) {
    const LONG index = IndexOf(id);
    return index < 0 ? nullptr : &pages_[index];
}

std::vector<LONG> Notebook::MajorPages() const {
    std::vector<LONG> majors;
    for (size_t i = 0; i < pages_.size(); ++i) {
        if (pages_[i].style & BKA_MAJOR) majors.push_back(static_cast<LONG>(i));
    }
    return majors;
}

MRESULT Notebook::InsertPage(ULONG reference, USHORT style, USHORT order) {
    LONG at = 0;
    switch (order) {
        case BKA_FIRST:
            at = 0;
            break;
        case BKA_LAST:
            at = static_cast<LONG>(pages_.size());
            break;
        case BKA_NEXT:
        case BKA_PREV: {
            const LONG ref = IndexOf(reference);
            if (ref < 0) return MRFROMLONG(0);
            at = order == BKA_NEXT ? ref + 1 : ref;
            break;
        }
        default:
            return MRFROMLONG(0);
    }
    const ULONG id = nextId_++;
    pages_.insert(pages_.begin() + at, Page{id, style, "", "", NULLHANDLE, 0});
    if (top_ < 0)
        top_ = 0;
    else if (at <= top_)
        ++top_;
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(id);
}

MRESULT Notebook::DeletePage(ULONG id, USHORT kind) {
    if (kind == BKA_ALL) {
        for (const Page& page : pages_) {
            if (page.window) WinShowWindow(page.window, FALSE);
        }
        pages_.clear();
        top_ = -1;
        WinInvalidateRect(hwnd_, nullptr, FALSE);
        return MRFROMLONG(TRUE);
    }
    const LONG index = IndexOf(id);
    if (index < 0) return MRFROMLONG(FALSE);
    if (pages_[index].window) WinShowWindow(pages_[index].window, FALSE);
    pages_.erase(pages_.begin() + index);
    if (pages_.empty()) {
        top_ = -1;
    } else if (index < top_ || top_ >= static_cast<LONG>(pages_.size())) {
        top_ = std::max<LONG>(0, top_ - 1);
        PlacePageWindow(pages_[top_]);
    } else if (index == top_) {
        PlacePageWindow(pages_[top_]);
    }
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

MRESULT Notebook::QueryPageId(ULONG reference, USHORT order, USHORT style) const {
    auto matches = [&](LONG i) { return style == 0 || (pages_[i].style & style); };
    const LONG count = static_cast<LONG>(pages_.size());
    LONG found = -1;
    switch (order) {
        case BKA_TOP:
            for (LONG i = top_; i >= 0 && found < 0; --i) found = matches(i) ? i : -1;
            break;
        case BKA_FIRST:
            for (LONG i = 0; i < count && found < 0; ++i) found = matches(i) ? i : -1;
            break;
        case BKA_LAST:
            for (LONG i = count - 1; i >= 0 && found < 0; --i) found = matches(i) ? i : -1;
            break;
        case BKA_NEXT:
            for (LONG i = IndexOf(reference) + 1; i > 0 && i < count && found < 0; ++i)
                found = matches(i) ? i : -1;
            break;
        case BKA_PREV:
            for (LONG i = IndexOf(reference) - 1; i >= 0 && found < 0; --i) found = matches(i) ? i : -1;
            break;
        default:
            break;
    }
    return MRFROMLONG(found < 0 ? 0 : pages_[found].id);
}

MRESULT Notebook::SetText(ULONG id, const char* text, bool tab) {
    Page* page = Find(id);
    if (page == nullptr) return MRFROMLONG(FALSE);
    (tab ? page->tabText : page->statusText) = text ? text : "";
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

MRESULT Notebook::QueryText(ULONG id, BOOKTEXT* buffer, bool tab) {
    const Page* page = Find(id);
    if (page == nullptr || buffer == nullptr || buffer->pString == nullptr || buffer->textLen == 0) {
        return MRFROMLONG(0);
    }
    const std::string& text = tab ? page->tabText : page->statusText;
    const size_t length = std::min<size_t>(text.size(), buffer->textLen - 1);
    std::memcpy(buffer->pString, text.data(), length);
    buffer->pString[length] = '\0';
    return MRFROMLONG(static_cast<ULONG>(length));
}

MRESULT Notebook::SetPageWindow(ULONG id, HWND window) {
    const LONG index = IndexOf(id);
    if (index < 0) return MRFROMLONG(FALSE);
    pages_[index].window = window;
    if (index == top_)
        PlacePageWindow(pages_[index]);
    else if (window)
        WinShowWindow(window, FALSE);
    return MRFROMLONG(TRUE);
}

// The top page's window is moved over the page area (sized to it with BKA_AUTOPAGESIZE) and shown.
void Notebook::PlacePageWindow(const Page& page) const {
    if (page.window == NULLHANDLE) return;
    const RECTL area = Layout().page;
    POINTL corners[2] = {{area.xLeft, area.yBottom}, {area.xRight, area.yTop}};
    WinMapWindowPoints(hwnd_, WinQueryWindow(page.window, QW_PARENT), corners, 2);
    ULONG flags = SWP_MOVE | SWP_ZORDER | SWP_SHOW;
    if (page.style & BKA_AUTOPAGESIZE) flags |= SWP_SIZE;
    WinSetWindowPos(page.window, HWND_TOP, corners[0].x, corners[0].y, corners[1].x - corners[0].x,
                    corners[1].y - corners[0].y, flags);
}

MRESULT Notebook::SetDimensions(USHORT cx, USHORT cy, USHORT part) {
    SIZEL* size = part == BKA_MAJORTAB     ? &majorTab_
                  : part == BKA_MINORTAB   ? &minorTab_
                  : part == BKA_PAGEBUTTON ? &pageButton_
                                           : nullptr;
    if (size == nullptr) return MRFROMLONG(FALSE);
    *size = SIZEL{cx, cy};
    if (top_ >= 0) PlacePageWindow(pages_[top_]);
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

MRESULT Notebook::QueryDimensions(USHORT part) const {
    const SIZEL& size = part == BKA_MAJORTAB ? majorTab_ : part == BKA_MINORTAB ? minorTab_ : pageButton_;
    return MRFROM2SHORT(USHORT(size.cx), USHORT(size.cy));
}

MRESULT Notebook::SetColors(LONG color, USHORT part) {
    switch (part) {
        case BKA_BACKGROUNDPAGECOLORINDEX:
        case BKA_BACKGROUNDPAGECOLOR:
            pageColor_ = color;
            pageColorIsRgb_ = part == BKA_BACKGROUNDPAGECOLOR;
            break;
        case BKA_BACKGROUNDMAJORCOLORINDEX:
            tabColor_ = color;
            break;
        case BKA_FOREGROUNDMAJORCOLORINDEX:
            tabTextColor_ = color;
            break;
        default:
            return MRFROMLONG(FALSE);
    }
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    return MRFROMLONG(TRUE);
}

void Notebook::TurnTo(LONG index) {
    if (index < 0 || index >= static_cast<LONG>(pages_.size()) || index == top_) return;
    const ULONG current = top_ >= 0 ? pages_[top_].id : 0;
    if (top_ >= 0 && pages_[top_].window) WinShowWindow(pages_[top_].window, FALSE);
    top_ = index;
    PlacePageWindow(pages_[top_]);
    WinInvalidateRect(hwnd_, nullptr, FALSE);
    PAGESELECTNOTIFY notify{hwnd_, current, pages_[top_].id};
    NotifyOwner(hwnd_, BKN_PAGESELECTED, MPFROMP(&notify));
}

MRESULT Notebook::Button1Down(MPARAM mp1) {
    WinSetFocus(HWND_DESKTOP, hwnd_);
    const POINTL pt = PointFromMp(mp1);
    const NotebookLayout layout = Layout();
    if (Contains(layout.previousButton, pt.x, pt.y)) {
        TurnTo(top_ - 1);
    } else if (Contains(layout.nextButton, pt.x, pt.y)) {
        TurnTo(top_ + 1);
    } else {
        const std::vector<LONG> majors = MajorPages();
        for (size_t i = 0; i < majors.size(); ++i) {
            if (Contains(layout.Tab(static_cast<LONG>(i)), pt.x, pt.y)) TurnTo(majors[i]);
        }
    }
    return MRFROMLONG(TRUE);
}

MRESULT Notebook::Char(MPARAM mp1, MPARAM mp2) {
    const USHORT flags = SHORT1FROMMP(mp1);
    if ((flags & KC_KEYUP) || !(flags & KC_VIRTUALKEY)) return WinDefWindowProc(hwnd_, WM_CHAR, mp1, mp2);
    const bool column = !(WinQueryWindowULong(hwnd_, QWL_STYLE) & (BKS_MAJORTABTOP | BKS_MAJORTABBOTTOM));
    const USHORT vk = SHORT2FROMMP(mp2);
    if (vk == VK_PAGEDOWN || vk == (column ? VK_DOWN : VK_RIGHT))
        TurnTo(top_ + 1);
    else if (vk == VK_PAGEUP || vk == (column ? VK_UP : VK_LEFT))
        TurnTo(top_ - 1);
    else if (vk == VK_HOME)
        TurnTo(0);
    else if (vk == VK_END)
        TurnTo(static_cast<LONG>(pages_.size()) - 1);
    else
        return WinDefWindowProc(hwnd_, WM_CHAR, mp1, mp2);
    return MRFROMLONG(TRUE);
}

void Notebook::FillWithPageColor(HPS hps, const RECTL& rc) const {
    if (!pageColorIsRgb_) {
        WinFillRect(hps, &rc, pageColor_);
        return;
    }
    GpiCreateLogColorTable(hps, 0, LCOLF_RGB, 0, 0, nullptr);
    WinFillRect(hps, &rc, pageColor_);
    GpiCreateLogColorTable(hps, LCOL_RESET, LCOLF_DEFAULT, 0, 0, nullptr);
}

void Notebook::PaintBook(HPS hps, const NotebookLayout& layout) const {
    DrawFrame(hps, layout.backPages, SYSCLR_BUTTONDARK);
    for (LONG step = 2; step < 5; step += 2) {
        DrawFrame(hps,
                  RECTL{layout.face.xLeft, layout.backPages.yBottom + step, layout.backPages.xRight - step,
                        layout.face.yTop},
                  SYSCLR_BUTTONDARK);
    }
    FillWithPageColor(hps, layout.face);
    DrawFrame(hps, layout.face, SYSCLR_WINDOWFRAME);
    const bool spiral = WinQueryWindowULong(hwnd_, QWL_STYLE) & BKS_SPIRALBIND;
    if (!spiral) {
        WinFillRect(hps, &layout.binding, SYSCLR_BUTTONDARK);
        return;
    }
    for (LONG y = layout.binding.yTop - 8; y > layout.binding.yBottom + 2; y -= 8) {
        RECTL ring{layout.binding.xLeft + 2, y, layout.binding.xRight - 2, y + 4};
        WinFillRect(hps, &ring, SYSCLR_BUTTONDARK);
    }
}

void Notebook::PaintTabs(HPS hps, const NotebookLayout& layout) const {
    const std::vector<LONG> majors = MajorPages();
    for (size_t i = 0; i < majors.size(); ++i) {
        // The top page's tab joins its page, raised and in the page's colour; the others stand back, flat.
        const bool isTop = majors[i] == top_;
        const RECTL tab =
            isTop ? layout.JoinedTab(static_cast<LONG>(i)) : layout.SetBackTab(static_cast<LONG>(i));
        if (isTop) {
            DrawEdges(hps, tab, true);
            FillWithPageColor(hps, layout.TowardPage(Inset(tab, 1), 1));
        } else {
            WinFillRect(hps, &tab, tabColor_);
            DrawFrame(hps, tab, SYSCLR_BUTTONDARK);
        }
        RECTL text = Inset(layout.Tab(static_cast<LONG>(i)), 2);
        WinDrawText(hps, -1, pages_[majors[i]].tabText.c_str(), &text, tabTextColor_, 0,
                    DT_CENTER | DT_VCENTER | DT_MNEMONIC);
        if (isTop && HasFocus(hwnd_)) DrawFocusFrame(hps, layout.Tab(static_cast<LONG>(i)));
    }
}

void Notebook::PaintStatus(HPS hps, const NotebookLayout& layout) const {
    const ULONG style = WinQueryWindowULong(hwnd_, QWL_STYLE);
    if (top_ >= 0 && (pages_[top_].style & BKA_STATUSTEXTON)) {
        const ULONG align = style & BKS_STATUSTEXTCENTER  ? DT_CENTER
                            : style & BKS_STATUSTEXTRIGHT ? DT_RIGHT
                                                          : DT_LEFT;
        RECTL text = layout.status;
        WinDrawText(hps, -1, pages_[top_].statusText.c_str(), &text, tabTextColor_, 0, align | DT_VCENTER);
    }
    DrawArrowButton(hps, layout.previousButton, ArrowDirection::Left, false);
    DrawArrowButton(hps, layout.nextButton, ArrowDirection::Right, false);
}

void Notebook::Paint() {
    HPS hps = WinBeginPaint(hwnd_, NULLHANDLE, nullptr);
    if (hps == NULLHANDLE) return;
    const RECTL whole = WindowRect(hwnd_);
    WinFillRect(hps, &whole, SYSCLR_DIALOGBACKGROUND);
    const NotebookLayout layout = Layout();
    PaintBook(hps, layout);
    PaintTabs(hps, layout);
    PaintStatus(hps, layout);
    WinEndPaint(hps);
}

MRESULT Notebook::Dispatch(ULONG msg, MPARAM mp1, MPARAM mp2) {
    const ULONG id = LONGFROMMP(mp1);
    switch (msg) {
        case BKM_INSERTPAGE:
            return InsertPage(id, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
        case BKM_DELETEPAGE:
            return DeletePage(id, SHORT1FROMMP(mp2));
        case BKM_TURNTOPAGE:
            TurnTo(IndexOf(id));
            return MRFROMLONG(IndexOf(id) >= 0);
        case BKM_QUERYPAGECOUNT:
            return MRFROMLONG(static_cast<ULONG>(pages_.size()));
        case BKM_QUERYPAGEID:
            return QueryPageId(id, SHORT1FROMMP(mp2), SHORT2FROMMP(mp2));
        case BKM_QUERYPAGEDATA:
            return MRFROMLONG(Find(id) ? Find(id)->data : 0);
        case BKM_SETPAGEDATA:
            if (Find(id) == nullptr) return MRFROMLONG(FALSE);
            Find(id)->data = LONGFROMMP(mp2);
            return MRFROMLONG(TRUE);
        case BKM_QUERYPAGEWINDOWHWND:
            return MRFROMLONG(Find(id) ? Find(id)->window : NULLHANDLE);
        case BKM_SETPAGEWINDOWHWND:
            return SetPageWindow(id, HWNDFROMMP(mp2));
        case BKM_SETTABTEXT:
            return SetText(id, static_cast<const char*>(mp2), true);
        case BKM_SETSTATUSLINETEXT:
            return SetText(id, static_cast<const char*>(mp2), false);
        case BKM_QUERYTABTEXT:
            return QueryText(id, static_cast<BOOKTEXT*>(mp2), true);
        case BKM_QUERYSTATUSLINETEXT:
            return QueryText(id, static_cast<BOOKTEXT*>(mp2), false);
        case BKM_SETDIMENSIONS:
            return SetDimensions(SHORT1FROMMP(mp1), SHORT2FROMMP(mp1), SHORT1FROMMP(mp2));
        case BKM_QUERYDIMENSIONS:
            return QueryDimensions(SHORT1FROMMP(mp2));
        case BKM_SETNOTEBOOKCOLORS:
            return SetColors(static_cast<LONG>(LONGFROMMP(mp1)), SHORT1FROMMP(mp2));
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
            return nullptr;
        case WM_SIZE:
            if (top_ >= 0) PlacePageWindow(pages_[top_]);
            return nullptr;
        default:
            return WinDefWindowProc(hwnd_, msg, mp1, mp2);
    }
}

MRESULT NotebookProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return ControlWindows<Notebook>::Proc(hwnd, msg, mp1, mp2);
}

}  // namespace platform::controls
