/*
 * Copies two flags from the bar's settings into check boxes when the page is built, and back into
 * the settings when Apply runs.
 */
#include "settings/GcpPage.h"

#include "bar/BarWindow.h"
#include "settings/DialogItems.h"

GcpPage::GcpPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook)
    : NotebookPage(bar, hwndDialog, hwndNotebook, IDD_GCP_PAGE, "~GCP") {
    SetItemCheck(hwnd, IDC_GCP_MESSAGES, bar->settings.fGCPMsg);
    SetItemCheck(hwnd, IDC_GCP_INDEX, bar->settings.fGCPIndex);
}

void GcpPage::Apply() {
    bar->settings.fGCPMsg = QueryItemCheck(hwnd, IDC_GCP_MESSAGES);
    bar->settings.fGCPIndex = QueryItemCheck(hwnd, IDC_GCP_INDEX);
}
