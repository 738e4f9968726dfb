// The Text page (dialog 350): how the flyover text looks. The page edits a sample, not the settings: the
// colour buttons open the colour dialog on the sample's text or background colour, the font button the font
// dialog on its font, and colours and fonts dropped from the palettes land on the sample as presentation
// parameters too. Apply copies the sample's two colours and font into the flyovers' text settings.
#pragma once

#include "settings/NotebookPage.h"

class TextPage : public NotebookPage {
  public:
    TextPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook);

    MRESULT DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) override;
    void Apply() override;

    // Runs the colour dialog for the sample's PP_FOREGROUNDCOLOR or PP_BACKGROUNDCOLOR.
    void ChooseColor(ULONG idAttribute);
    // Runs the font dialog for the sample's font; OK gives the sample the font string of the choice.
    void ChooseFont();
    // Replaces the flyovers' font string by a copy of `font`.
    static void SetTextFont(PCSZ font);

    HWND Sample() const { return hwndSample; }

  private:
    void PlaceSampleInFrame();

    HWND hwndSample;
};
