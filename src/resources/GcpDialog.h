// Dialog 250, the GCP page: whether Golden CommPass's index and read-message windows get buttons of their
// own. Included by ModuleResources.cpp only.
#pragma once

#include "resources/SettingsPage.h"

namespace dravlenresources {

constexpr DLGITEMTEMPLATE GcpSwitch(std::string_view text, ULONG id, SHORT y, ULONG group = 0) {
    return {.pszClass = WC_BUTTON,
            .pszText = text,
            .flStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | group,
            .id = static_cast<USHORT>(id),
            .x = 12,
            .y = y,
            .cx = 157,
            .cy = 10};
}

inline constexpr DLGITEMTEMPLATE kGcpControls[] = {
    {.pszClass = WC_STATIC,
     .pszText = "Golden CommPass window handling",
     .flStyle = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER | DT_WORDBREAK,
     .id = kUnnamed,
     .x = 12,
     .y = 131,
     .cx = 161,
     .cy = 20},
    GcpSwitch("Include ~index windows", IDC_GCP_INDEX, 119, WS_GROUP),
    GcpSwitch("Include read ~message windows", IDC_GCP_MESSAGES, 106),
    kPageOk,
    kPageCancel,
    kPageHelp,
    kPageGroupBox,
};

inline constexpr DLGITEMTEMPLATE kGcpDialog = PageDialog(IDD_GCP_PAGE, kGcpControls);

}  // namespace dravlenresources
