// The hot keys the bar will use, read from the user profile, grabbed on the X display's root window so that
// they cycle through the programs whichever real program has the focus.
#pragma once

#include "platform/native.h"

namespace host {

// Grabs the keys of the "HotKeys" record (its defaults when the profile has none); nothing when the record
// turns the hot keys off.
void GrabConfiguredHotKeys(platform::native::NativeDesktop& desktop);

}  // namespace host
