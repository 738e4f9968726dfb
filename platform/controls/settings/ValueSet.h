// The value set class (WC_VALUESET): the grid of item values, the selection, drawing.
#pragma once

#include <vector>

#include "platform/win.h"

namespace platform::controls {

class ValueSet {
  public:
    ValueSet(HWND hwnd, const CREATESTRUCT& create);
    MRESULT Dispatch(ULONG msg, MPARAM mp1, MPARAM mp2);

  private:
    bool Valid(LONG row, LONG column) const {
        return row >= 1 && row <= rows_ && column >= 1 && column <= columns_;
    }
    ULONG& Value(LONG row, LONG column) { return values_[(row - 1) * columns_ + (column - 1)]; }
    RECTL ItemRect(LONG row, LONG column) const;

    MRESULT SetItem(LONG row, LONG column, ULONG value);
    MRESULT SelectItem(LONG row, LONG column);
    // Selection by the user: notifies the owner when it changes.
    void Choose(LONG row, LONG column);

    MRESULT Button1Down(MPARAM mp1);
    MRESULT Char(MPARAM mp1, MPARAM mp2);
    void Paint();

    HWND hwnd_;
    LONG rows_;
    LONG columns_;
    std::vector<ULONG> values_;
    LONG selectedRow_ = 0;
    LONG selectedColumn_ = 0;
};

MRESULT ValueSetProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
