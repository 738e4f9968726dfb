// The font-dialog record as the Text page fills it for the font "10.Tms Rmn.Bold": a 32-byte family buffer,
// 10 points, centred, started from the font attributes.
#pragma once

#include <cstring>

#include "platform/gpi.h"
#include "platform/win_fontdlg.h"

struct TextPageFontRecord {
    TextPageFontRecord() {
        std::strcpy(family, "Tms Rmn");
        dlg.cbSize = sizeof dlg;
        dlg.pszFamilyname = family;
        dlg.usFamilyBufLen = sizeof family;
        dlg.fxPointSize = MAKEFIXED(10, 0);
        dlg.fl = FNTS_CENTER | FNTS_INITFROMFATTRS;
        dlg.clrFore = CLR_NEUTRAL;
        dlg.clrBack = CLR_DEFAULT;
        dlg.fAttrs.usRecordLength = sizeof(FATTRS);
        dlg.fAttrs.fsSelection = FATTR_SEL_BOLD;
        std::strcpy(dlg.fAttrs.szFacename, "Tms Rmn");
    }
    // The record points into itself.
    TextPageFontRecord(const TextPageFontRecord&) = delete;
    TextPageFontRecord& operator=(const TextPageFontRecord&) = delete;

    char family[32]{};
    FONTDLG dlg{};
};
