// Release 2.0's named event semaphore, used as a probe: creating the name succeeds only while no process
// holds it. A name this object created is closed again when the object goes.
#pragma once

#include "platform/dos.h"

namespace dravinst {

class InstanceSemaphore {
  public:
    InstanceSemaphore() = default;
    ~InstanceSemaphore();
    InstanceSemaphore(const InstanceSemaphore&) = delete;
    InstanceSemaphore& operator=(const InstanceSemaphore&) = delete;

    // True once this object has created the name. Every failure to create it counts as "held elsewhere".
    bool TryCreate();

  private:
    HEV hev_ = NULLHANDLE;
};

}  // namespace dravinst
