// Dialog 350, the Text page: how to change the flyover text's look, the three buttons that open the colour
// and font dialogs, and the sample inside its frame. Included by ModuleResources.cpp only.
#pragma once

#include "resources/SettingsPage.h"

namespace dravlenresources {

// All buttons share one column, from 43 to 143, so only the height differs. At 14 units high, the
// rows at 53, 70 and 88 leave gaps of 3 and 4 units.
constexpr DLGITEMTEMPLATE TextPageButton(std::string_view text, ULONG id, SHORT y) {
    return {.pszClass = WC_BUTTON,
            .pszText = text,
            .flStyle = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
            .id = static_cast<USHORT>(id),
            .x = 43,
            .y = y,
            .cx = 100,
            .cy = 14};
}

// The sample lies one unit inside its frame on every side: the frame covers 10 to 174 across and
// 30 to 50 up, the sample 11 to 173 and 31 to 49. Move or resize the two together. The drag and
// drop text wraps, so it gets 14 units of height where the one-line texts get 8.
inline constexpr DLGITEMTEMPLATE kTextPageControls[] = {
    {.pszClass = WC_STATIC,
     .flStyle = WS_VISIBLE | WS_GROUP | SS_GROUPBOX,
     .id = kUnnamed,
     .x = 8,
     .y = 28,
     .cx = 169,
     .cy = 132},
    {.pszClass = WC_STATIC,
     .flStyle = WS_VISIBLE | WS_GROUP | SS_FGNDFRAME,
     .id = kUnnamed,
     .x = 10,
     .y = 106,
     .cx = 164,
     .cy = 48},
    Text("To change the color or font of the flyover help text:", 0, 11, 141, 162, 8, kHelv8),
    Text("Drag and drop a color or font from one of the system palettes onto the sample displayed below.",
         DT_WORDBREAK, 15, 127, 154, 14, kHelv8),
    Text("-or-", DT_CENTER, 11, 119, 162, 8, kHelv8),
    Text("Select the appropriate pushbutton.", 0, 15, 111, 154, 8, kHelv8),
    TextPageButton("~Text color...", IDC_TEXT_COLOR, 88),
    TextPageButton("~Background color...", IDC_BACKGROUND_COLOR, 70),
    TextPageButton("~Font...", IDC_FONT, 53),
    {.pszClass = WC_STATIC,
     .flStyle = WS_VISIBLE | SS_FGNDFRAME,
     .id = IDC_SAMPLE_FRAME,
     .x = 10,
     .y = 30,
     .cx = 164,
     .cy = 20},
    {.pszClass = WC_STATIC,
     .pszText = "Sample",
     .flStyle = WS_VISIBLE | SS_TEXT | DT_CENTER | DT_VCENTER,
     .id = IDC_SAMPLE,
     .x = 11,
     .y = 31,
     .cx = 162,
     .cy = 18},
    kPageOk,
    kPageCancel,
    kPageHelp,
};

// PageDialog supplies the frame size of 184 x 162, so controls must stay within it; the widest
// item here ends at 8 + 169 = 177.
inline constexpr DLGITEMTEMPLATE kTextPageDialog = PageDialog(IDD_TEXT_PAGE, kTextPageControls);

}  // namespace dravlenresources
