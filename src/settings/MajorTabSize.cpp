#include <cstring>

#include "platform/gpi.h"
#include "platform/gpi_fonts.h"
#include "platform/win.h"
#include "platform/win_notebook.h"
#include "settings/SettingsNotebook.h"

// A tab is the text's width plus an average character on each side, and one and a half lines high.
void SetMajorTabSize(HWND hwndNotebook, PCSZ text) {
    FONTMETRICS metrics{};
    POINTL box[TXTBOX_COUNT]{};
    const HPS hps = WinGetPS(hwndNotebook);
    GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
    GpiQueryTextBox(hps, LONG(std::strlen(text)), text, TXTBOX_COUNT, box);
    WinReleasePS(hps);
    const LONG width = 2 * metrics.lAveCharWidth + box[TXTBOX_CONCAT].x;
    const LONG height = metrics.lMaxBaselineExt + metrics.lMaxBaselineExt / 2;
    WinSendMsg(hwndNotebook, BKM_SETDIMENSIONS, MPFROM2SHORT(USHORT(width), USHORT(height)),
               MPFROMSHORT(BKA_MAJORTAB));
}
