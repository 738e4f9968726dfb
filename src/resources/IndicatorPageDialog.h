// Dialog 500, the Indicator page: whether the location line shows, its width, and its colour out of the
// sixteen of the logical colour table. Included by ModuleResources.cpp only.
#pragma once

#include "platform/win_spinbutton.h"
#include "platform/win_valueset.h"
#include "resources/SettingsPage.h"

namespace dravlenresources {

// Two rows of eight colours.
inline constexpr VSCDATA kIndicatorColorGrid = {
    .cbSize = sizeof(VSCDATA), .usRowCount = 2, .usColumnCount = 8};

inline constexpr DLGITEMTEMPLATE kIndicatorPageControls[] = {
    kPageGroupBox,
    {.pszClass = WC_BUTTON,
     .pszText = "~Show dravlen location",
     .flStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
     .id = IDC_INDICATOR_SHOW,
     .x = 14,
     .y = 138,
     .cx = 120,
     .cy = 10},
    Text("Location line ~width :", DT_MNEMONIC, 14, 112, 99, 8),
    {.pszClass = WC_SPINBUTTON,
     .flStyle = WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_NUMERICONLY | SPBS_JUSTCENTER,
     .id = IDC_INDICATOR_WIDTH,
     .x = 122,
     .y = 110,
     .cx = 48,
     .cy = 12},
    Text("Location line ~color", DT_MNEMONIC | DT_CENTER, 23, 82, 134, 8),
    {.pszClass = WC_VALUESET,
     .flStyle = WS_VISIBLE | WS_TABSTOP | VS_COLORINDEX | VS_BORDER | VS_ITEMBORDER,
     .id = IDC_INDICATOR_COLOR,
     .x = 23,
     .y = 42,
     .cx = 138,
     .cy = 40,
     .pCtlData = &kIndicatorColorGrid,
     .cbCtlData = sizeof kIndicatorColorGrid},
    kPageOk,
    kPageCancel,
    kPageHelp,
};

inline constexpr DLGITEMTEMPLATE kIndicatorPageDialog =
    PageDialog(IDD_INDICATOR_PAGE, kIndicatorPageControls);

}  // namespace dravlenresources
