// The Location page (dialog 400): where the bar sits, picked from twelve radio buttons on a picture of the
// screen, the delay before it shows, and four switches (Z-order sorting, small icons, surfacing the
// LaunchPad, reversed order). Apply writes them into the bar and hands the location and the delay to
// DRAVHOOK at once; the bar lays itself out again when the notebook closes.
#pragma once

#include <array>

#include "bar/BarSettings.h"
#include "resources/dialog.h"
#include "settings/NotebookPage.h"

// The radio button of each location code 1 to 12.
inline constexpr std::array<ULONG, 12> kLocationButtons = {
    IDC_LOCATION_TOP,        IDC_LOCATION_BOTTOM,      IDC_LOCATION_LEFT,         IDC_LOCATION_RIGHT,
    IDC_LOCATION_TOP_LEFT,   IDC_LOCATION_TOP_RIGHT,   IDC_LOCATION_BOTTOM_RIGHT, IDC_LOCATION_BOTTOM_LEFT,
    IDC_LOCATION_LEFT_UPPER, IDC_LOCATION_RIGHT_UPPER, IDC_LOCATION_RIGHT_LOWER,  IDC_LOCATION_LEFT_LOWER};

// The location code of each radio button, by its index in the group (template order).
inline constexpr std::array<ULONG, 12> kLocationOfGroupIndex = {9, 5, 1, 6, 10, 3, 4, 12, 8, 2, 7, 11};

// The delay moves in steps of this many milliseconds, up to kMaxDelay.
inline constexpr ULONG kDelayStep = 100;
inline constexpr LONG kMaxDelay = kLongestDelay;

class LocationPage : public NotebookPage {
  public:
    LocationPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook);

    // Steps the delay by kDelayStep per arrow; the rest goes to the base page procedure.
    MRESULT DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) override;
    void Apply() override;

  private:
    void FillControls();
    void SpinDelay(ULONG spinMessage);
};
