// The base of the settings notebook's pages. Each page is a dialog of its own, loaded as a child of the
// settings dialog and inserted as a major page of its notebook. A page fills its controls from the live
// settings when it is made and writes them back in Apply, which the settings dialog requests with WM_USER
// when the notebook is confirmed. The Ok, Cancel and Help buttons of every page act on the whole notebook:
// the page passes them on to the settings dialog.
#pragma once

#include "foundation/DialogObject.h"

class BarWindow;

// What the settings dialog sends a page to make it apply its controls to the live settings.
inline constexpr ULONG WM_APPLY_PAGE = WM_USER;

class NotebookPage : public DialogObject {
  public:
    // Loads dialog `idDlg` of DRAVLEN's module as a child of `hwndDialog`, appends it to `hwndNotebook` as a
    // major page with `tabText` and, when given, `statusText`, and stores `idDlg` as the page data.
    NotebookPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook, ULONG idDlg, PCSZ tabText,
                 PCSZ statusText = nullptr);
    // Removes the page from the notebook while both still exist; the base destroys the dialog.
    ~NotebookPage() override;

    // Passes Ok, Cancel and Help on to the settings dialog, applies on WM_APPLY_PAGE, ignores every other
    // command; the rest goes to the default dialog processing.
    MRESULT DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) override;

    // Copies the page's controls into the live settings; the base has nothing to copy.
    virtual void Apply();

    ULONG PageId() const { return pageId; }

  protected:
    HWND hwndDialog;    // the settings dialog: parent and owner of the page
    HWND hwndNotebook;  // the notebook control
    ULONG pageId;       // the notebook's identifier of this page
    BarWindow* bar;     // whose settings the page edits
};
