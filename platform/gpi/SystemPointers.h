// The system pointers and icons, drawn in code the first time one is asked for.
#pragma once

#include "platform/gpi_pointers.h"

namespace platform::gpi {

// The shared handle of system pointer `id` (SPTR_*), or NULLHANDLE for an id there is none of.
HPOINTER SystemPointer(LONG id);

}  // namespace platform::gpi
