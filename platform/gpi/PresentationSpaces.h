// The table of presentation-space handles.
#pragma once

#include <memory>

#include "gpi/PresentationSpace.h"

namespace platform::gpi {

HPS AddPresentationSpace(std::shared_ptr<PresentationSpace> ps);

// The space of `hps`, or null with PMERR_INV_HPS in the error information.
std::shared_ptr<PresentationSpace> FindPresentationSpace(HPS hps);

// Removes `hps` if it is of the given kind; false with PMERR_INV_HPS otherwise.
bool RemovePresentationSpace(HPS hps, PresentationSpace::Kind kind);

}  // namespace platform::gpi
