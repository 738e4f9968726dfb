// DRAVLEN is linked into the test program, whose module handle is NULLHANDLE: its resources are found as
// the program's own.
#include "resources/ResourceTable.h"

extern "C" const ResourceTable ProgramResources = ModuleResources;
