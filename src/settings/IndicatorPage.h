// The Indicator page (dialog 500): whether the location line shows, its width (1 to 9 pixels) and its
// colour, one of the sixteen of the logical colour table in a value set. Apply hands all three to the
// IndicatorWindow in one call.
#pragma once

#include "settings/NotebookPage.h"

class IndicatorPage : public NotebookPage {
  public:
    IndicatorPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook);

    // Greys out the width and the colours while the line is switched off.
    MRESULT DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) override;
    void Apply() override;

  private:
    void FillColors(LONG clrSelected);
    void EnableChoices(BOOL fEnable);

    HWND hwndWidth;
    HWND hwndColors;
};
