// The notebook class (WC_NOTEBOOK): pages with their tab and status texts, page windows and data; turning
// pages by message, pointer and keyboard; drawing.
#pragma once

#include <string>
#include <vector>

#include "controls/settings/NotebookLayout.h"
#include "platform/win.h"
#include "platform/win_notebook.h"

namespace platform::controls {

class Notebook {
  public:
    Notebook(HWND hwnd, const CREATESTRUCT& create);
    MRESULT Dispatch(ULONG msg, MPARAM mp1, MPARAM mp2);

  private:
    struct Page {
        ULONG id;
        USHORT style;
        std::string tabText;
        std::string statusText;
        HWND window = NULLHANDLE;
        ULONG data = 0;
    };

    NotebookLayout Layout() const;
    LONG IndexOf(ULONG id) const;
    Page* Find(ULONG id);
    // The indexes of the major pages, in order: the pages that have a tab.
    std::vector<LONG> MajorPages() const;

    MRESULT InsertPage(ULONG reference, USHORT style, USHORT order);
    MRESULT DeletePage(ULONG id, USHORT kind);
    MRESULT QueryPageId(ULONG reference, USHORT order, USHORT style) const;
    MRESULT SetText(ULONG id, const char* text, bool tab);
    MRESULT QueryText(ULONG id, BOOKTEXT* buffer, bool tab);
    MRESULT SetPageWindow(ULONG id, HWND window);
    MRESULT SetDimensions(USHORT cx, USHORT cy, USHORT part);
    MRESULT QueryDimensions(USHORT part) const;
    MRESULT SetColors(LONG color, USHORT part);

    void TurnTo(LONG index);
    void PlacePageWindow(const Page& page) const;
    MRESULT Button1Down(MPARAM mp1);
    MRESULT Char(MPARAM mp1, MPARAM mp2);

    // Fills `rc` with the page colour, an RGB value or a colour index as it was given.
    void FillWithPageColor(HPS hps, const RECTL& rc) const;
    void Paint();
    void PaintBook(HPS hps, const NotebookLayout& layout) const;
    void PaintTabs(HPS hps, const NotebookLayout& layout) const;
    void PaintStatus(HPS hps, const NotebookLayout& layout) const;

    HWND hwnd_;
    std::vector<Page> pages_;
    LONG top_ = -1;
    ULONG nextId_ = 1;
    SIZEL majorTab_;
    SIZEL minorTab_;
    SIZEL pageButton_;
    LONG pageColor_;
    bool pageColorIsRgb_ = false;
    LONG tabColor_;
    LONG tabTextColor_;
};

MRESULT NotebookProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
