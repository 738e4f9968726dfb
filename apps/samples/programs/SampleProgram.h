// Runs one sample program on the calling thread: its anchor block, queue, frame and text client, and its
// message loop until WM_QUIT (which closing its frame also posts).
#pragma once

#include <functional>

#include "SampleDescription.h"

namespace samples {

// False when the window system refused the queue, the class or the frame; `onRunning` is then not called.
// Otherwise `onRunning` gets the frame once it is shown, and the call returns when the loop ends.
bool RunSample(const SampleDescription& sample, const std::function<void(HWND)>& onRunning);

}  // namespace samples
