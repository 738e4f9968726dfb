// Font strings as the PP_FONTNAMESIZE presentation parameter holds them ("10.Tms Rmn.Bold": the point size,
// the face name, then any of ".Italic", ".Underscore", ".Bold", ".Strikeout", ".Outline") and the font
// dialog's record: what the Text page starts the dialog from and the string it builds back from the choice.
#pragma once

#include "platform/gpi_fonts.h"
#include "platform/win_fontdlg.h"

// The buffer a font string is read into and built in, terminating zero included.
inline constexpr ULONG kFontStringSize = 512;
// The family-name buffer handed to the font dialog.
inline constexpr USHORT kFamilyBufferSize = 32;

// The decimal number the string starts with (0 if none), at most the largest point size a FIXED holds.
LONG FontPointSize(PCSZ font);
// The FATTR_SEL_* bits of the style suffixes the string contains anywhere.
USHORT FontStyleBits(PCSZ font);

// Reads `hwnd`'s own font string into `buffer` (kFontStringSize bytes). False, with an empty string,
// when the window has none, or one that does not fit the buffer with its terminating zero.
bool QueryOwnFontString(HWND hwnd, char (&buffer)[kFontStringSize]);

// Fills the font dialog's record from the font string and the metrics of the font it names: the family
// (copied into `family`, kFamilyBufferSize bytes), the point size and the selection flags.
void FillFontDialog(FONTDLG& dialog, PCSZ font, HPS hpsScreen, const FONTMETRICS& metrics, PSZ family);

// The font string for the dialog's choice: its point size, the face name of its family with its weight,
// width and type, and a suffix for each style chosen, cut to `buffer`.
void BuildFontString(const FONTDLG& dialog, HPS hps, char (&buffer)[kFontStringSize]);
