/*
 * Hands the page's dialog number and title to NotebookPage, and adds no behaviour.
 */
#include "settings/AboutPage.h"

#include "resources/dialog.h"

AboutPage::AboutPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook)
    : NotebookPage(bar, hwndDialog, hwndNotebook, IDD_ABOUT_PAGE, "~About") {}
