#include "gpi/DeviceScale.h"

#include <algorithm>
#include <atomic>

#include "platform/gpi_surface.h"

namespace platform::gpi {
namespace {

constexpr double kBaseDotsPerInch = 96.0;

std::atomic<int> scale{1};
std::atomic<double> dotsPerInch{kBaseDotsPerInch};

}  // namespace

int DeviceScale() {
    return scale.load();
}

double FontDotsPerLogicalInch() {
    return dotsPerInch.load() / scale.load();
}

void MarkDeviceScale(cairo_surface_t* surface, int factor) {
    cairo_surface_set_device_scale(surface, factor, factor);
}

}  // namespace platform::gpi

namespace platform {

void SetDeviceScale(int factor, double screenDotsPerInch) {
    gpi::scale = std::max(factor, 1);
    gpi::dotsPerInch = factor > 1 ? screenDotsPerInch : gpi::kBaseDotsPerInch;
}

int QueryDeviceScale() {
    return gpi::DeviceScale();
}

}  // namespace platform
