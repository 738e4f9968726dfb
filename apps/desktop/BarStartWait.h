// A stop can come while the bar's thread still builds its bar (a long ignore list takes a while). The
// agent can end only a bar that exists: before, its WM_QUIT has nowhere to go, it refuses to close the view
// and the bar thread would be left building as the process ends. So the host closes the object's view only
// once the bar's thread reads its queue, or once the view has closed by itself (the build failed).
#pragma once

#include <chrono>

#include "platform/wps.h"

namespace host {

// True while `object` has an open view.
bool ViewOpen(WPObject* object);

// Waits, dispatching the calling thread's messages, until the bar of `object`'s view runs (a message sent
// to its window has been answered), the view is closed, or `limit` passed.
void WaitUntilBarRuns(WPObject* object, std::chrono::milliseconds limit);

}  // namespace host
