// Dialog 600, the Keys page: hot keys on or off, the shift keys they need, and the forward and reverse key,
// each shown by name in a read-only field that captures the next key pressed in it. Included by
// ModuleResources.cpp only.
#pragma once

#include "resources/SettingsPage.h"

namespace dravlenresources {

// The three boxes stack without a gap because each is 10 units high and the callers step y by 10:
// 88, 98, 108, counted from the bottom. The cast is needed because braces refuse to narrow a ULONG
// parameter to USHORT.
constexpr DLGITEMTEMPLATE ShiftBox(std::string_view text, ULONG id, SHORT y, ULONG group = 0) {
    return {.pszClass = WC_BUTTON,
            .pszText = text,
            .flStyle = WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX | group,
            .id = static_cast<USHORT>(id),
            .x = 28,
            .y = y,
            .cx = 40,
            .cy = 10};
}

// A label must stand directly before its field in the template, because the mnemonic of a static
// text moves the focus to the control after it. The label ends at 24 + 67 = 91, four units short
// of the field at 95.
constexpr DLGITEMTEMPLATE KeyLabel(std::string_view text, SHORT y, ULONG group = 0) {
    return {.pszClass = WC_STATIC,
            .pszText = text,
            .flStyle = WS_VISIBLE | SS_TEXT | DT_MNEMONIC | group,
            .id = kUnnamed,
            .x = 24,
            .y = y,
            .cx = 67,
            .cy = 8};
}

// ES_READONLY keeps typed characters out of the field, while WS_TABSTOP still lets it take the
// focus and so receive keys.
constexpr DLGITEMTEMPLATE KeyField(std::string_view text, ULONG id, SHORT y) {
    return {.pszClass = WC_ENTRYFIELD,
            .pszText = text,
            .flStyle = WS_VISIBLE | WS_TABSTOP | ES_CENTER | ES_MARGIN | ES_READONLY,
            .id = static_cast<USHORT>(id),
            .x = 95,
            .y = y,
            .cx = 66,
            .cy = 8};
}

// A group runs from one WS_GROUP to the next: the enable switch alone, then the shift keys, then
// the two key rows up to kPageOk. Moving an item across such a border changes how the cursor keys
// travel.
inline constexpr DLGITEMTEMPLATE kKeysControls[] = {
    {.pszClass = WC_BUTTON,
     .pszText = "~Enable hot keys",
     .flStyle = WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_AUTOCHECKBOX,
     .id = IDC_HOTKEYS_ENABLE,
     .x = 14,
     .y = 142,
     .cx = 158,
     .cy = 10},
    ShiftBox("~Shift", IDC_HOTKEYS_SHIFT, 108, WS_GROUP),
    ShiftBox("~Ctrl", IDC_HOTKEYS_CTRL, 98),
    ShiftBox("~Alt", IDC_HOTKEYS_ALT, 88),
    {.pszClass = WC_STATIC,
     .pszText = "Select at least one shift key.",
     .flStyle = WS_VISIBLE | SS_TEXT | DT_WORDBREAK,
     .id = kUnnamed,
     .x = 78,
     .y = 94,
     .cx = 76,
     .cy = 20},
    {.pszClass = WC_STATIC,
     .pszText = "Shift key settings",
     .flStyle = WS_VISIBLE | SS_GROUPBOX,
     .id = kUnnamed,
     .x = 22,
     .y = 86,
     .cx = 140,
     .cy = 41},
    KeyLabel("~Forward............................", 50, WS_GROUP),
    KeyField(">", IDC_HOTKEYS_FORWARD, 50),
    KeyLabel("~Reverse.........................", 38),
    KeyField("<", IDC_HOTKEYS_REVERSE, 38),
    kPageOk,
    kPageCancel,
    kPageHelp,
    kPageGroupBox,
};

// The array converts to a span, so a new control needs no count changed here.
inline constexpr DLGITEMTEMPLATE kKeysDialog = PageDialog(IDD_KEYS_PAGE, kKeysControls);

}  // namespace dravlenresources
