// Pieces that several dialog templates share: the id of controls no code looks up, the dialog font, and a
// text control. Included by the templates only.
#pragma once

#include <span>
#include <string_view>

#include "platform/gpi.h"
#include "platform/resources.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_presparams.h"

namespace dravlenresources {

// A control that no code looks up.
inline constexpr USHORT kUnnamed = 0xFFFF;

inline constexpr PRESPARAMTEMPLATE kHelv8[] = {{.id = PP_FONTNAMESIZE, .text = "8.Helv"}};

// A text of `style` (DT_* alignment, mnemonic and word-break bits, WS_GROUP) that no code looks up.
constexpr DLGITEMTEMPLATE Text(std::string_view text, ULONG style, SHORT x, SHORT y, SHORT cx, SHORT cy,
                               std::span<const PRESPARAMTEMPLATE> presParams = {}) {
    return {.pszClass = WC_STATIC,
            .pszText = text,
            .flStyle = WS_VISIBLE | SS_TEXT | style,
            .id = kUnnamed,
            .x = x,
            .y = y,
            .cx = cx,
            .cy = cy,
            .presParams = presParams};
}

}  // namespace dravlenresources
