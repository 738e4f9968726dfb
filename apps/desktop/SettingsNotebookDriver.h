// Driving the bar's settings notebook from outside, as the guided tour and the whole-system tests do: find
// the open notebook and turn it to a page.
#pragma once

#include "platform/types.h"

namespace host {

// The open settings dialog ("Dravlen - Settings"), 0 when none is open.
HWND FindSettingsDialog();
// Turns the dialog's notebook to the page of dialog `idDlg` (its page data) and gives the page's window.
HWND TurnTo(HWND dialog, ULONG idDlg);

}  // namespace host
