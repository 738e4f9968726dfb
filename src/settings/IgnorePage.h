// The Ignore page (dialog 150): the ignored titles on the left, the running programs that are not ignored
// on the right, and two arrow buttons that move the selected items across. An item's handle says where it
// came from: 0 for a title of the ignore list, the switch handle for a running program, so Apply adds and
// removes exactly what was moved. The two check boxes are the ignore list's Window List flags.
//
// While the page exists the bar knows it (pIgnorePage) and posts it IPM_REFILL whenever the switch list or
// the ignore list changes; a refill drops the moves not applied yet.
#pragma once

#include "platform/gpi_pointers.h"
#include "settings/NotebookPage.h"

// Refill both lists.
inline constexpr ULONG IPM_REFILL = WM_USER + 1;

class IgnorePage : public NotebookPage {
  public:
    IgnorePage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook);
    // Tells the bar the page is gone, then releases the arrows' pointers if the window has not yet.
    ~IgnorePage() override;

    MRESULT DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) override;
    void Apply() override;

  private:
    void SetArrowImage(HWND hwndButton, HPOINTER hptr);
    void Refill();
    void Move(HWND hwndFrom, HWND hwndTo, HWND hwndButton, BOOL& fEnabled);
    void OnSelect(USHORT id);
    void DestroyPointers();

    HPOINTER hptrToWindowList;  // on 1502: the right chevron
    HPOINTER hptrToIgnoreList;  // on 1503: the left chevron
    HWND hwndIgnoreList;
    HWND hwndWindowList;
    HWND hwndToWindowList;
    HWND hwndToIgnoreList;
    BOOL fToWindowListEnabled;
    BOOL fToIgnoreListEnabled;
};
