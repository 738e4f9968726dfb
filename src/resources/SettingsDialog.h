// Dialog 300, the settings notebook: a titled dialog holding the notebook control, with tabs on the right
// and back pages at the bottom right. Its pages are dialogs of their own, inserted at WM_INITDLG. Included
// by ModuleResources.cpp only.
#pragma once

#include "platform/resources.h"
#include "platform/win.h"
#include "platform/win_frame.h"
#include "platform/win_notebook.h"
#include "resources/dialog.h"

namespace dravlenresources {

inline constexpr FRAMECDATA kSettingsFrameData = {.cb = sizeof(FRAMECDATA),
                                                  .flCreateFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER,
                                                  .hmodResources = 0,
                                                  .idResources = 0};

inline constexpr DLGITEMTEMPLATE kSettingsControls[] = {
    {.pszClass = WC_NOTEBOOK,
     .flStyle = WS_VISIBLE | WS_TABSTOP | BKS_BACKPAGESBR | BKS_MAJORTABRIGHT | BKS_SPIRALBIND |
                BKS_SQUARETABS | BKS_STATUSTEXTCENTER,
     .id = IDC_NOTEBOOK,
     .x = 4,
     .y = 2,
     .cx = 250,
     .cy = 196},
};

inline constexpr DLGITEMTEMPLATE kSettingsDialog = {
    .pszClass = WC_FRAME,
    .pszText = "Dravlen - Settings",
    .flStyle = WS_VISIBLE | WS_CLIPSIBLINGS | WS_SAVEBITS | FS_DLGBORDER,
    .id = IDD_SETTINGS,
    .x = 40,
    .y = 4,
    .cx = 258,
    .cy = 200,
    .pCtlData = &kSettingsFrameData,
    .cbCtlData = sizeof kSettingsFrameData,
    .children = kSettingsControls,
};

}  // namespace dravlenresources
