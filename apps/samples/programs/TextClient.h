// The client window of every sample: white, with its text drawn line by line from the top; a client that
// echoes keys adds typed characters to its text (Backspace takes the last one away).
#pragma once

#include "SampleDescription.h"

namespace samples {

class TextClient {
  public:
    // Registers the sample's client class on the calling thread's anchor block.
    static bool Register(HAB hab, const SampleDescription& sample);
};

}  // namespace samples
