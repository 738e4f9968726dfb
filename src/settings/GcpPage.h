// The GCP page (dialog 250): whether Golden CommPass's read-message and index windows, which have no switch
// entries, get buttons of their own. The task list reads the two flags at its next build.
#pragma once

#include "settings/NotebookPage.h"

class GcpPage : public NotebookPage {
  public:
    GcpPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook);

    void Apply() override;
};
