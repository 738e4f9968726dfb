// The font-dialog policy used when no one can see the screen: every WinFontDlg is recorded with what it
// started from and what it listed, and answered without waiting.
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"

namespace platform::sim {

struct FontDialogRecord {
    HWND parent;
    HWND owner;
    ULONG fl;                           // the FNTS_* flags
    std::string family;                 // the family it started from
    LONG pointSize;                     // the integer part of the starting size
    USHORT selection;                   // FATTR_SEL_* it started from (fAttrs with FNTS_INITFROMFATTRS)
    std::vector<std::string> families;  // the installed families it listed, sorted
    std::vector<LONG> sizes;            // the point sizes it offered
};

// What the user does in the next dialog. A family that the dialog does not list leaves the family as it
// was; a point size of 0 leaves the size.
struct FontDialogAnswer {
    ULONG result;  // DID_OK or DID_CANCEL
    std::string family;
    LONG pointSize = 0;
    ULONG style = 0;  // FATTR_SEL_ITALIC, _UNDERSCORE, _BOLD, _STRIKEOUT, _OUTLINE
};

// Every dialog shown since the process started or since the last ClearFontDialogs, oldest first.
std::vector<FontDialogRecord> FontDialogs();
void ClearFontDialogs();
// The answers to the next dialogs, in order. With none queued a dialog is closed with DID_OK and the font
// it started from.
void QueueFontDialogAnswer(const FontDialogAnswer& answer);

}  // namespace platform::sim
