// The entry-field class (WC_ENTRYFIELD): one line of text edited with the keyboard through WM_CHAR, so that
// a subclass sees each key first. Read-only, centred or right-aligned, with a margin, and a text limit.
#pragma once

#include "platform/types.h"

namespace platform::controls {

MRESULT EntryFieldProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2);

}  // namespace platform::controls
