// Dialog 400, the Location page: a picture of the screen with one radio button per location at the place
// where the bar would sit, the activation delay in a read-only spin button stepped in hundreds, and four
// switches of the bar. Included by ModuleResources.cpp only.
#pragma once

#include "platform/win_spinbutton.h"
#include "resources/SettingsPage.h"

namespace dravlenresources {

constexpr DLGITEMTEMPLATE LocationButton(ULONG id, SHORT x, SHORT y, ULONG group = 0) {
    return {.pszClass = WC_BUTTON,
            .flStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON | group,
            .id = static_cast<USHORT>(id),
            .x = x,
            .y = y,
            .cx = 10,
            .cy = 10};
}

constexpr DLGITEMTEMPLATE ScreenFrame(SHORT x, SHORT y, SHORT cx, SHORT cy) {
    return {.pszClass = WC_STATIC,
            .flStyle = WS_VISIBLE | SS_FGNDFRAME,
            .id = kUnnamed,
            .x = x,
            .y = y,
            .cx = cx,
            .cy = cy};
}

constexpr DLGITEMTEMPLATE LocationSwitch(std::string_view text, ULONG id, SHORT y, ULONG group = 0) {
    return {.pszClass = WC_BUTTON,
            .pszText = text,
            .flStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | group,
            .id = static_cast<USHORT>(id),
            .x = 16,
            .y = y,
            .cx = 152,
            .cy = 10,
            .presParams = kHelv8};
}

// The radio buttons come in the order in which BM_QUERYCHECKINDEX counts them; the picture's frames come
// after them, below them, so that a click on a button inside the picture reaches the button.
inline constexpr DLGITEMTEMPLATE kLocationControls[] = {
    {.pszClass = WC_STATIC,
     .pszText = "Dravlen ~Location",
     .flStyle = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_CENTER | DT_MNEMONIC,
     .id = kUnnamed,
     .x = 12,
     .y = 143,
     .cx = 160,
     .cy = 8},
    LocationButton(IDC_LOCATION_LEFT_UPPER, 56, 123, WS_GROUP),
    LocationButton(IDC_LOCATION_TOP_LEFT, 64, 131),
    LocationButton(IDC_LOCATION_TOP, 89, 131),
    LocationButton(IDC_LOCATION_TOP_RIGHT, 113, 131),
    LocationButton(IDC_LOCATION_RIGHT_UPPER, 121, 123),
    LocationButton(IDC_LOCATION_LEFT, 56, 107),
    LocationButton(IDC_LOCATION_RIGHT, 121, 107),
    LocationButton(IDC_LOCATION_LEFT_LOWER, 56, 91),
    LocationButton(IDC_LOCATION_BOTTOM_LEFT, 64, 83),
    LocationButton(IDC_LOCATION_BOTTOM, 89, 83),
    LocationButton(IDC_LOCATION_BOTTOM_RIGHT, 114, 83),
    LocationButton(IDC_LOCATION_RIGHT_LOWER, 121, 91),
    {.pszClass = WC_STATIC,
     .pszText = "~Delay",
     .flStyle = WS_VISIBLE | WS_GROUP | SS_TEXT | DT_MNEMONIC,
     .id = kUnnamed,
     .x = 50,
     .y = 70,
     .cx = 30,
     .cy = 8},
    {.pszClass = WC_SPINBUTTON,
     .flStyle = WS_VISIBLE | WS_TABSTOP | SPBS_MASTER | SPBS_READONLY,
     .id = IDC_DELAY,
     .x = 80,
     .y = 68,
     .cx = 48,
     .cy = 12},
    {.pszClass = WC_STATIC,
     .pszText = "ms",
     .flStyle = WS_VISIBLE | SS_TEXT,
     .id = kUnnamed,
     .x = 130,
     .y = 70,
     .cx = 16,
     .cy = 8},
    ScreenFrame(53, 82, 80, 60),
    ScreenFrame(54, 84, 20, 16),
    ScreenFrame(54, 124, 20, 16),
    ScreenFrame(111, 124, 20, 16),
    ScreenFrame(111, 84, 20, 16),
    LocationSwitch("Use ~Z-order sorting", IDC_ZORDER, 56, WS_GROUP),
    LocationSwitch("~Use small icons", IDC_SMALL_ICONS, 48),
    LocationSwitch("Su~rface Launchpad", IDC_LAUNCHPAD, 40),
    LocationSwitch("D~isplay right to left / top to bottom", IDC_REVERSED, 32),
    kPageOk,
    kPageCancel,
    kPageHelp,
    kPageGroupBox,
};

inline constexpr DLGITEMTEMPLATE kLocationDialog = PageDialog(IDD_LOCATION_PAGE, kLocationControls);

}  // namespace dravlenresources
