// The base of every object that owns one dialog loaded from DRAVLEN's templates (the cycle window, the
// settings notebook's pages). Every such dialog has SharedDialogProc as its dialog procedure: it ties the
// dialog to its object through window word 0 at WM_INITDLG and hands every message to the object's
// DialogProc. Deleting the object destroys the dialog.
#pragma once

#include "foundation/HeapObject.h"
#include "platform/win.h"

class DialogObject : public HeapObject {
  public:
    DialogObject();
    // Runs after the derived destructors; destroys the dialog if it still exists.
    virtual ~DialogObject();

    DialogObject(const DialogObject&) = delete;
    DialogObject& operator=(const DialogObject&) = delete;

    // The object's message handling; derived classes end with this base version (WinDefDlgProc) for what
    // they do not handle.
    virtual MRESULT DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2);

    HWND Window() const { return hwnd; }

  protected:
    // Loads dialog `idDlg` of module `hmod` for this object; its WM_INITDLG links it to the object.
    HWND Load(HWND parent, HWND owner, HMODULE hmod, ULONG idDlg);

    static MRESULT SharedDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

    HWND hwnd;  // the dialog window; 0 until loaded
};
