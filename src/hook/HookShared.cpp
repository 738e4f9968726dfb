#include "HookShared.h"

namespace {

// Constant-initialised: the load values are in the data segment before any code of the module runs.
constinit HookShared hookShared;

}  // namespace

HookShared& SharedHookState() {
    return hookShared;
}
