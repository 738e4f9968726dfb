// Where a sample's icon comes from: a PM sample's frame icon from its embedded PNG image, a seamless
// sample's from the PNG beside its program file in the samples' folder (as the program file icon is found).
#pragma once

#include <span>
#include <string>

#include "platform/types.h"

namespace samples {

// An icon made from a PNG image, which the caller destroys with WinDestroyPointer; 0 when it cannot be read.
HPOINTER CreateSampleIcon(std::span<const unsigned char> png);

// The path of a seamless sample's program file: `share/dravlen/samples/<file>` beside the program's `bin`
// folder.
std::string SampleProgramPath(const char* file);

}  // namespace samples
