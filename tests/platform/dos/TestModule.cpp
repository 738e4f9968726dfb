// A module that exports two entries by ordinal.
#include "platform/dos_module.h"

extern "C" int TestAdd(int a, int b) {
    return a + b;
}
extern "C" int TestAnswer() {
    return 42;
}

namespace {

const EXPORTENTRY kExports[] = {
    {1, "TestAdd", reinterpret_cast<PFN>(&TestAdd)},
    {7, "TestAnswer", reinterpret_cast<PFN>(&TestAnswer)},
    {0, nullptr, nullptr},
};

}  // namespace

extern "C" const EXPORTENTRY* DosExportTable() {
    return kExports;
}
