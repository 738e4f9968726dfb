// The font dialog as a real modal window: the family list, the size list, the style check boxes, a sample
// drawn in the chosen font, and OK and Cancel.
#pragma once

#include "platform/sim_fontdlg.h"
#include "platform/win_fontdlg.h"

namespace platform::controls {

// Runs the dialog from what `request` starts from and lists; returns what the user chose.
sim::FontDialogAnswer ShowFontDialogWindow(const sim::FontDialogRecord& request, const FONTDLG& dlg);

}  // namespace platform::controls
