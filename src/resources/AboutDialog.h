// Dialog 800, the About page: the product's name and the version line of the build. Unlike the other pages
// its group box starts a group and its three buttons are all tab stops. Included by ModuleResources.cpp only.
#pragma once

#include "resources/SettingsPage.h"

namespace dravlenresources {

#if DRAVLEN_BUILD_2X
inline constexpr std::string_view kVersionLine = "Version 2.62 (OS2 2.X version)";
#else
inline constexpr std::string_view kVersionLine = "Version 2.62 (Warp version)";
#endif

inline constexpr PRESPARAMTEMPLATE kAboutTitleFont[] = {
    {.id = PP_FONTNAMESIZE, .text = "24.Tms Rmn Bold Italic"}};

inline constexpr DLGITEMTEMPLATE kAboutGroupBox = {.pszClass = WC_STATIC,
                                                   .flStyle = WS_VISIBLE | WS_GROUP | SS_GROUPBOX,
                                                   .id = kUnnamed,
                                                   .x = 8,
                                                   .y = 28,
                                                   .cx = 169,
                                                   .cy = 132};

inline constexpr DLGITEMTEMPLATE kAboutControls[] = {
    {.pszClass = WC_STATIC,
     .pszText = "Dravlen for OS/2",
     .flStyle = WS_VISIBLE | SS_TEXT | DT_CENTER,
     .id = kUnnamed,
     .x = 11,
     .y = 130,
     .cx = 162,
     .cy = 20,
     .presParams = kAboutTitleFont},
    {.pszClass = WC_STATIC,
     .pszText = kVersionLine,
     .flStyle = WS_VISIBLE | SS_TEXT | DT_CENTER,
     .id = kUnnamed,
     .x = 11,
     .y = 102,
     .cx = 162,
     .cy = 8,
     .presParams = kHelv8},
    PageButton("Ok", DID_OK, 28, BS_DEFAULT | WS_TABSTOP),
    PageButton("Cancel", DID_CANCEL, 72, WS_TABSTOP),
    PageButton("~Help", IDC_PAGE_HELP, 116, BS_HELP | WS_TABSTOP),
    kAboutGroupBox,
};

inline constexpr DLGITEMTEMPLATE kAboutDialog = PageDialog(IDD_ABOUT_PAGE, kAboutControls);

}  // namespace dravlenresources
