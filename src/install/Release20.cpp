// Detecting and closing release 2.0. The package learns that release 2.0 has gone only by being able to
// create its semaphore; every name created here is closed again before returning.
#include "install/Release20.h"

#include "install/InstanceSemaphore.h"
#include "install/Release20Wait.h"
#include "install/Release20Window.h"

namespace dravinst {

bool Is20Running() {
    InstanceSemaphore semaphore;
    return !semaphore.TryCreate();
}

bool Close20() {
    InstanceSemaphore semaphore;
    if (semaphore.TryCreate()) return false;
    PostQuitToRelease20Window();
    Release20Wait wait;  // goes before `semaphore`: timer and private semaphore first, the name last
    wait.StartTimer();
    if (!semaphore.TryCreate()) wait.UntilCreated(semaphore);
    return true;
}

}  // namespace dravinst
