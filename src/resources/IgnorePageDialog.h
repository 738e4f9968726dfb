// Dialog 150, the Ignore page: the ignored titles on the left, the running programs on the right, the two
// arrow buttons between them (their images are set by the page), and the Window List flags below.
// Included by ModuleResources.cpp only.
#pragma once

#include "platform/win_listbox.h"
#include "resources/SettingsPage.h"

namespace dravlenresources {

constexpr DLGITEMTEMPLATE IgnorePageList(ULONG id, SHORT x) {
    return {.pszClass = WC_LISTBOX,
            .flStyle = WS_VISIBLE | WS_TABSTOP | LS_MULTIPLESEL | LS_HORZSCROLL,
            .id = static_cast<USHORT>(id),
            .x = x,
            .y = 64,
            .cx = 64,
            .cy = 78,
            .presParams = kHelv8};
}

constexpr DLGITEMTEMPLATE IgnorePageArrow(ULONG id, SHORT y) {
    return {.pszClass = WC_BUTTON,
            .pszText = "",
            .flStyle = WS_VISIBLE | WS_TABSTOP | WS_DISABLED | BS_PUSHBUTTON,
            .id = static_cast<USHORT>(id),
            .x = 79,
            .y = y,
            .cx = 26,
            .cy = 16};
}

constexpr DLGITEMTEMPLATE IgnorePageCheckBox(std::string_view text, ULONG id, SHORT y) {
    return {.pszClass = WC_BUTTON,
            .pszText = text,
            .flStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX,
            .id = static_cast<USHORT>(id),
            .x = 20,
            .y = y,
            .cx = 140,
            .cy = 10};
}

inline constexpr DLGITEMTEMPLATE kIgnorePageControls[] = {
    kPageGroupBox,
    Text("~Ignore list", DT_MNEMONIC | WS_GROUP, 12, 144, 64, 8),
    IgnorePageList(IDC_IGNORE_LIST, 12),
    Text("~Window list", DT_MNEMONIC, 108, 144, 64, 8),
    IgnorePageList(IDC_WINDOW_LIST, 108),
    IgnorePageArrow(IDC_TO_WINDOW_LIST, 108),
    IgnorePageArrow(IDC_TO_IGNORE_LIST, 86),
    {.pszClass = WC_STATIC,
     .pszText = "System window list",
     .flStyle = WS_VISIBLE | WS_GROUP | SS_GROUPBOX,
     .id = kUnnamed,
     .x = 10,
     .y = 30,
     .cx = 164,
     .cy = 30},
    IgnorePageCheckBox("Ignored items in~visible", IDC_IGNORE_INVISIBLE, 42),
    IgnorePageCheckBox("Ignored items not ~jumpable", IDC_IGNORE_NOT_JUMPABLE, 32),
    kPageOk,
    kPageCancel,
    kPageHelp,
};

inline constexpr DLGITEMTEMPLATE kIgnorePageDialog = PageDialog(IDD_IGNORE_PAGE, kIgnorePageControls);

}  // namespace dravlenresources
