// The list box class (WC_LISTBOX): items with text and handle, selection, cursor, scrolling, drawing.
#pragma once

#include <string>
#include <vector>

#include "controls/settings/ScrollBar.h"
#include "platform/win.h"

namespace platform::controls {

class ListBox {
  public:
    ListBox(HWND hwnd, const CREATESTRUCT& create);
    MRESULT Dispatch(ULONG msg, MPARAM mp1, MPARAM mp2);

  private:
    struct Item {
        std::string text;
        MPARAM handle = nullptr;
        bool selected = false;
    };
    struct Layout {
        RECTL items;
        RECTL vertical;
        RECTL horizontal;  // empty without LS_HORZSCROLL
    };

    bool Multiple() const;
    bool Valid(LONG index) const { return index >= 0 && index < static_cast<LONG>(items_.size()); }
    Layout ComputeLayout() const;
    LONG VisibleRows() const;

    MRESULT InsertItem(SHORT where, const char* text);
    MRESULT DeleteItem(SHORT index);
    MRESULT DeleteAll();
    MRESULT SelectItem(SHORT index, bool select);
    MRESULT QuerySelection(SHORT after) const;
    MRESULT QueryItemText(SHORT index, USHORT size, char* buffer) const;
    MRESULT SetItemText(SHORT index, const char* text);
    MRESULT SetItemHandle(SHORT index, MPARAM handle);
    MRESULT QueryItemHandle(SHORT index) const;
    MRESULT QueryItemTextLength(SHORT index) const;

    // Selection by the user; each change notifies the owner once.
    void Choose(LONG index);
    void Toggle(LONG index);
    void MoveCursor(LONG index);
    void ScrollTo(LONG top);
    void ScrollHorizontally(LONG by);
    void ScrollHorizontallyTo(LONG offset);
    LONG WidestItem() const;
    ScrollBar VerticalBar(const Layout& layout) const;
    ScrollBar HorizontalBar(const Layout& layout) const;
    void Scroll(ScrollHit hit, bool vertical, const Layout& layout);
    void Changed();

    MRESULT Button1Down(MPARAM mp1);
    bool PressScrollBar(const Layout& layout, POINTL pt);
    MRESULT MouseMove(MPARAM mp1);
    MRESULT Button1Up();
    MRESULT Char(MPARAM mp1, MPARAM mp2);
    MRESULT JumpToItem(USHORT ch);
    LONG ItemStartingWith(USHORT ch) const;
    void FontChanged();
    void Paint();
    void PaintItems(HPS hps, const RECTL& area);

    HWND hwnd_;
    std::vector<Item> items_;
    LONG top_ = 0;
    LONG cursor_ = 0;
    LONG xOffset_ = 0;
    mutable LONG widest_ = -1;  // the widest item's width, measured when first asked for after a change
    LONG grip_ = -1;            // where the pointer holds a scroll bar's thumb while dragging it; -1 when not
    bool gripVertical_ = true;
    LONG lineHeight_;
};

MRESULT ListBoxProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
