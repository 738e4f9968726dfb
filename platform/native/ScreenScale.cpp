#include "native/ScreenScale.h"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>

namespace platform::native {
namespace {

constexpr double kBaseDotsPerInch = 96;
constexpr double kScaledFrom = 144;  // half way to twice the base: nearer 2 than 1
constexpr double kMillimetresPerInch = 25.4;

std::optional<double> MonitorDotsPerInch(const Monitor& monitor) {
    if (monitor.mmWidth <= 0 || monitor.width <= 0) return std::nullopt;
    return monitor.width * kMillimetresPerInch / monitor.mmWidth;
}

}  // namespace

int ScaleForDotsPerInch(double dotsPerInch) {
    if (!(dotsPerInch >= kScaledFrom)) return 1;
    return static_cast<int>(std::lround(dotsPerInch / kBaseDotsPerInch));
}

std::optional<int> ScaleOverride(const char* value) {
    if (value == nullptr) return std::nullopt;
    const std::string_view text(value);
    if (text == "1") return 1;
    if (text == "2") return 2;
    return std::nullopt;
}

// A resource line is "name:value", with blanks around the value; the last Xft.dpi counts, as with xrdb.
std::optional<double> ResourceDotsPerInch(const char* resources) {
    if (resources == nullptr) return std::nullopt;
    std::optional<double> found;
    std::istringstream lines(resources);
    for (std::string line; std::getline(lines, line);) {
        constexpr std::string_view kName = "Xft.dpi:";
        if (!line.starts_with(kName)) continue;
        char* end = nullptr;
        const double value = std::strtod(line.c_str() + kName.size(), &end);
        if (end != line.c_str() + kName.size() && value > 0) found = value;
    }
    return found;
}

ScreenScale ChooseScreenScale(Display* display, const Monitor& monitor) {
    std::optional<double> screen = ResourceDotsPerInch(XResourceManagerString(display));
    if (!screen) screen = MonitorDotsPerInch(monitor);
    const int automatic = screen ? ScaleForDotsPerInch(*screen) : 1;
    const int factor = ScaleOverride(std::getenv("DRAVLEN_SCALE")).value_or(automatic);
    // Forced to a scale the screen's resolution does not give, fonts keep their base size per logical inch.
    const double dotsPerInch = factor == automatic && screen ? *screen : kBaseDotsPerInch * factor;
    return ScreenScale{factor, dotsPerInch};
}

}  // namespace platform::native
