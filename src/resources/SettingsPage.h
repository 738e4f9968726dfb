// What every page of the settings notebook has in common: the page frame (no frame controls, 184 x 162
// dialog units), a group box around the page's own controls, and the Ok, Cancel and Help buttons in the
// bottom row. A page's template lists its own controls, then kPageOk, kPageCancel and kPageHelp, then
// kPageGroupBox, and wraps them with PageDialog. Template order is z-order, top first: a control that
// another one overlaps (the group box, a picture frame) comes after it, so that the pointer reaches the
// control on top. Included by the page templates only.
#pragma once

#include <span>

#include "platform/gpi.h"
#include "platform/resources.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_frame.h"
#include "resources/DialogItems.h"
#include "resources/dialog.h"

namespace dravlenresources {

inline constexpr DLGITEMTEMPLATE kPageGroupBox = {.pszClass = WC_STATIC,
                                                  .flStyle = WS_VISIBLE | SS_GROUPBOX,
                                                  .id = kUnnamed,
                                                  .x = 8,
                                                  .y = 28,
                                                  .cx = 169,
                                                  .cy = 132};

constexpr DLGITEMTEMPLATE PageButton(std::string_view text, ULONG id, SHORT x, ULONG style) {
    return {.pszClass = WC_BUTTON,
            .pszText = text,
            .flStyle = WS_VISIBLE | BS_PUSHBUTTON | style,
            .id = static_cast<USHORT>(id),
            .x = x,
            .y = 4,
            .cx = 40,
            .cy = 14};
}

inline constexpr DLGITEMTEMPLATE kPageOk = PageButton("Ok", DID_OK, 28, BS_DEFAULT | WS_GROUP | WS_TABSTOP);
inline constexpr DLGITEMTEMPLATE kPageCancel = PageButton("Cancel", DID_CANCEL, 72, 0);
inline constexpr DLGITEMTEMPLATE kPageHelp = PageButton("~Help", IDC_PAGE_HELP, 116, BS_HELP);

constexpr DLGITEMTEMPLATE PageDialog(ULONG id, std::span<const DLGITEMTEMPLATE> controls) {
    return {.pszClass = WC_FRAME,
            .flStyle = WS_VISIBLE | WS_CLIPSIBLINGS,
            .id = static_cast<USHORT>(id),
            .x = 80,
            .y = 16,
            .cx = 184,
            .cy = 162,
            .children = controls};
}

}  // namespace dravlenresources
