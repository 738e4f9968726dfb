// The standard font dialog: WinFontDlg lets the user pick a font family, a point size and styles from the
// installed fonts, and hands back the choice in the FONTDLG record.
//
// When someone sees the screen it is a modal window: the family list, the size list, style check boxes, a
// sample drawn in the chosen font, OK and Cancel. Keyboard: Tab between them, arrows or a typed letter in a
// list, Enter for OK (also in a list), Esc for Cancel, the underlined letters with Alt. With no screen to
// show it on (tests, scripted runs) the dialog is answered by the headless policy of platform/sim_fontdlg.h,
// which records what it was asked and what it listed.
#pragma once

#include "platform/gpi_fonts.h"
#include "platform/types.h"
#include "platform/win_dialogs.h"

// A 16.16 fixed-point number.
using FIXED = LONG;
constexpr FIXED MAKEFIXED(SHORT integer, USHORT fraction) {
    return (LONG(integer) << 16) | fraction;
}
constexpr SHORT FIXEDINT(FIXED value) {
    return static_cast<SHORT>(value >> 16);
}

// FONTDLG fl flags.
inline constexpr ULONG FNTS_CENTER = 0x0001;          // centred on the owner
inline constexpr ULONG FNTS_INITFROMFATTRS = 0x0080;  // starts from fAttrs (face name and selection flags)

// The font dialog record. The caller fills the size, the family-name buffer and its length, the point
// size, the flags and, with FNTS_INITFROMFATTRS, fAttrs; the dialog fills in the choice.
struct FONTDLG {
    ULONG cbSize;
    HPS hpsScreen;
    HPS hpsPrinter;
    PSZ pszTitle;
    PSZ pszPreview;
    PSZ pszPtSizeList;  // the sizes offered, e.g. "8 10 12"; null for the standard list
    PFNWP pfnDlgProc;
    PSZ pszFamilyname;  // in: the family to start with; out: the family chosen
    FIXED fxPointSize;  // in and out
    ULONG fl;           // FNTS_*
    ULONG flFlags;
    ULONG flType;  // out: FTYPE_* of the chosen face
    ULONG flTypeMask;
    ULONG flStyle;  // out: FATTR_SEL_* styles chosen
    ULONG flStyleMask;
    LONG clrFore;  // colours of the preview
    LONG clrBack;
    ULONG ulUser;
    LONG lReturn;  // out: DID_OK or DID_CANCEL
    LONG lSRC;
    LONG lEmHeight;
    LONG lXHeight;
    LONG lExternalLeading;
    HMODULE hMod;
    FATTRS fAttrs;            // in with FNTS_INITFROMFATTRS; out: the chosen font
    SHORT sNominalPointSize;  // out: tenths of a point
    USHORT usWeight;          // out: weight class (FWEIGHT_*)
    USHORT usWidth;           // out: width class (FWIDTH_*)
    SHORT x;
    SHORT y;
    USHORT usDlgId;
    USHORT usFamilyBufLen;  // size of the pszFamilyname buffer
    USHORT usReserved;
};
using PFONTDLG = FONTDLG*;

extern "C" {
// Runs the font dialog; returns DID_OK or DID_CANCEL (also left in lReturn), DID_ERROR for a record
// without a family-name buffer.
ULONG WinFontDlg(HWND hwndParent, HWND hwndOwner, PFONTDLG pfntd);
}
