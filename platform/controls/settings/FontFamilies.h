// The font families the font dialog offers: the platform's own faces (Helv, Tms Rmn, Courier) and every
// family installed through fontconfig, sorted and without repeats.
#pragma once

#include <string>
#include <vector>

namespace platform::controls {

std::vector<std::string> InstalledFontFamilies();

}  // namespace platform::controls
