// The settings notebook: the modal dialog 300 that holds the notebook control and its seven pages. The
// dialog's record lives in its window word 0 from WM_INITDLG until WM_DESTROY frees it; the pages are made
// at WM_INITDLG and deleted at WM_DESTROY. Ok on any page, or closing the dialog, applies the pages in a
// fixed order and ends the dialog with 1; Cancel ends it with 0 and applies nothing.
#pragma once

#include "platform/types.h"

class BarWindow;
class NotebookPage;

struct SettingsNotebook {
    USHORT cb;  // sizeof(SettingsNotebook)
    BarWindow* bar;
    HWND hwndNotebook;  // set at WM_INITDLG
    NotebookPage* pLocation;
    NotebookPage* pIndicator;
    NotebookPage* pKeys;
    NotebookPage* pIgnore;
    NotebookPage* pGcp;
    NotebookPage* pAbout;
    NotebookPage* pText;
};

// The dialog procedure of dialog 300; WM_INITDLG's mp2 is the record.
MRESULT SettingsDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

// Applies the pages one after the other (Location, Indicator, Keys, Ignore, GCP, then Text; About has
// nothing to apply) and ends the dialog with 1.
void ApplyAll(HWND hwnd, const SettingsNotebook& record);

// Sizes the notebook's major tabs to fit `text` in the notebook's font.
void SetMajorTabSize(HWND hwndNotebook, PCSZ text);
