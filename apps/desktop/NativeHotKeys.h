// The hot keys the bar uses, grabbed on the X display's root window so that they cycle through the programs
// whichever real program has the focus: the "HotKeys" record of the user profile at start, then whatever
// the bar hands DRAVHOOK (a change on the Keys page), at once.
#pragma once

#include "platform/native.h"

namespace host {

// Grabs the keys of the "HotKeys" record (its defaults when the profile has none; nothing when the record
// turns the hot keys off), and from then on follows the keys and the switch DRAVHOOK is given: its two
// setters are stood in for (platform/dos_standins.h), so a new key is grabbed and the old one given back.
// Call before the bar loads DRAVHOOK's exports; `desktop` must outlive the bar.
void GrabConfiguredHotKeys(platform::native::NativeDesktop& desktop);

}  // namespace host
