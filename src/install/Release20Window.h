// Release 2.0's top-level window on the desktop this process runs on.
#pragma once

namespace dravinst {

// Posts WM_QUIT to the first top-level window of class "Dravlen_KVW" in the desktop's enumeration order.
// Returns whether there was one.
bool PostQuitToRelease20Window();

}  // namespace dravinst
