// The headless font-dialog policy: records each dialog and answers it with the next queued answer.
#pragma once

#include "platform/sim_fontdlg.h"

namespace platform::controls {

// Records the dialog and returns the answer to give it.
sim::FontDialogAnswer AnswerHeadlessFontDialog(const sim::FontDialogRecord& record);

}  // namespace platform::controls
