// Registration of the settings controls' window classes.
#pragma once

namespace platform::controls {

// Registers WC_LISTBOX, WC_SPINBUTTON, WC_NOTEBOOK, WC_SLIDER and WC_VALUESET as public classes. Runs once
// when the library is loaded; calling it again is harmless.
void RegisterSettingsControlClasses();

}  // namespace platform::controls
