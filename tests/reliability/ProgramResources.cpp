// DRAVLEN is linked into the test program, whose module handle is NULLHANDLE: its resources are found as
// the program's own.
#include "platform/resources.h"

extern "C" const ResourceTable ModuleResources;
extern "C" const ResourceTable ProgramResources = ModuleResources;
