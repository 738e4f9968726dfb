#include "settings/TextPage.h"

#include <cstring>

#include "bar/BarWindow.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_fontdlg.h"
#include "platform/win_messages.h"
#include "platform/win_presparams.h"
#include "resources/dialog.h"
#include "settings/ColorDialog.h"
#include "settings/FontString.h"
#include "tasks/TextSettings.h"

namespace {

// A font string the flyovers can use: it starts with its point size.
bool HasPointSize(PCSZ font) {
    return font[0] >= '0' && font[0] <= '9';
}

void SetColor(HWND hwnd, ULONG id, LONG rgb) {
    WinSetPresParam(hwnd, id, sizeof rgb, &rgb);
}

// The window's own colour `id`; `stored` when it has none.
LONG OwnColor(HWND hwnd, ULONG id, LONG stored) {
    LONG rgb = stored;
    WinQueryPresParam(hwnd, id, 0, nullptr, sizeof rgb, &rgb, QPF_NOINHERIT);
    return rgb;
}

}  // namespace

TextPage::TextPage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook)
    : NotebookPage(bar, hwndDialog, hwndNotebook, IDD_TEXT_PAGE, "~Text"),
      hwndSample(WinWindowFromID(hwnd, IDC_SAMPLE)) {
    WinSetOwner(WinWindowFromID(hwnd, IDC_SAMPLE_FRAME), hwndSample);
    PlaceSampleInFrame();
    SetColor(hwndSample, PP_FOREGROUNDCOLOR, textSettings.clrText);
    SetColor(hwndSample, PP_BACKGROUNDCOLOR, textSettings.clrBackground);
    WinSetPresParam(hwndSample, PP_FONTNAMESIZE, textSettings.cbTextFont, textSettings.textFont);
}

// The sample fills its frame but for one border width on each side, as a flyover's text fills its border.
void TextPage::PlaceSampleInFrame() {
    SWP frame{};
    WinQueryWindowPos(WinWindowFromID(hwnd, IDC_SAMPLE_FRAME), &frame);
    WinSetWindowPos(hwndSample, HWND_TOP, frame.x + textSettings.cxBorder, frame.y + textSettings.cyBorder,
                    frame.cx - 2 * textSettings.cxBorder, frame.cy - 2 * textSettings.cyBorder,
                    SWP_MOVE | SWP_SIZE);
}

MRESULT TextPage::DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_COMMAND) {
        switch (SHORT1FROMMP(mp1)) {
            case IDC_TEXT_COLOR:
                ChooseColor(PP_FOREGROUNDCOLOR);
                return nullptr;
            case IDC_BACKGROUND_COLOR:
                ChooseColor(PP_BACKGROUNDCOLOR);
                return nullptr;
            case IDC_FONT:
                ChooseFont();
                return nullptr;
        }
    }
    return NotebookPage::DialogProc(msg, mp1, mp2);
}

void TextPage::ChooseColor(ULONG idAttribute) {
    RunColorDialog(bar->ResourceModule(), hwnd, hwndSample, idAttribute);
}

void TextPage::ChooseFont() {
    char font[kFontStringSize];
    QueryOwnFontString(hwndSample, font);
    const HPS hps = WinGetPS(hwndSample);
    FONTMETRICS metrics{};
    GpiQueryFontMetrics(hps, sizeof metrics, &metrics);
    char family[kFamilyBufferSize];
    FONTDLG dialog;
    FillFontDialog(dialog, font, hps, metrics, family);
    if (WinFontDlg(HWND_DESKTOP, hwnd, &dialog) == DID_OK) {
        family[kFamilyBufferSize - 1] = '\0';
        BuildFontString(dialog, hps, font);
        WinSetPresParam(hwndSample, PP_FONTNAMESIZE, ULONG(std::strlen(font) + 1), font);
    }
    WinReleasePS(hps);
}

// A font string that does not fit the buffer or names no point size leaves the stored font as it is.
void TextPage::Apply() {
    textSettings.clrText = OwnColor(hwndSample, PP_FOREGROUNDCOLOR, textSettings.clrText);
    textSettings.clrBackground = OwnColor(hwndSample, PP_BACKGROUNDCOLOR, textSettings.clrBackground);
    char font[kFontStringSize];
    if (QueryOwnFontString(hwndSample, font) && HasPointSize(font)) SetTextFont(font);
}

void TextPage::SetTextFont(PCSZ font) {
    TextSettingsReplaceFont(font);
}
