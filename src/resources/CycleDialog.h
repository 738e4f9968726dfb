// Dialog 100, the cycle window, as resource data: the selected task's title across the bottom, five icon
// slots above it showing the blank pointer, and a frame around the middle slot. Loaded hidden. Included by
// ModuleResources.cpp only.
#pragma once

#include "platform/gpi.h"
#include "platform/resources.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_frame.h"
#include "resources/DialogItems.h"
#include "resources/dialog.h"

namespace dravlenresources {

constexpr DLGITEMTEMPLATE CycleSlot(ULONG id, SHORT x) {
    return {.pszClass = WC_STATIC,
            .pszText = "#14",
            .flStyle = WS_VISIBLE | SS_ICON,
            .id = static_cast<USHORT>(id),
            .x = x,
            .y = 18,
            .cx = 20,
            .cy = 16};
}

inline constexpr DLGITEMTEMPLATE kCycleControls[] = {
    {.pszClass = WC_STATIC,
     .pszText = "",
     .flStyle = WS_VISIBLE | SS_TEXT | DT_CENTER | DT_VCENTER,
     .id = IDC_CYCLE_TITLE,
     .x = 4,
     .y = 2,
     .cx = 240,
     .cy = 10,
     .presParams = kHelv8},
    CycleSlot(IDC_CYCLE_SLOT1, 50),
    CycleSlot(IDC_CYCLE_SLOT2, 82),
    CycleSlot(IDC_CYCLE_SLOT3, 114),
    CycleSlot(IDC_CYCLE_SLOT4, 146),
    CycleSlot(IDC_CYCLE_SLOT5, 178),
    {.pszClass = WC_STATIC,
     .flStyle = WS_VISIBLE | SS_FGNDFRAME,
     .id = kUnnamed,
     .x = 109,
     .y = 14,
     .cx = 30,
     .cy = 24},
};

inline constexpr DLGITEMTEMPLATE kCycleDialog = {
    .pszClass = WC_FRAME,
    .flStyle = FS_DLGBORDER,
    .id = IDD_CYCLE,
    .cx = 248,
    .cy = 40,
    .children = kCycleControls,
};

}  // namespace dravlenresources
