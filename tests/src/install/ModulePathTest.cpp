// The module path that DRAVINST registers its functions from, asked from the control program.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "install/ModulePath.h"
#include "platform/dos.h"

namespace {

using dravinst::QueryModulePath;

TEST(DravinstModulePath, IsTheFullPathOfTheModuleHoldingTheAddress) {
    char path[dravinst::kModulePathSize];
    // DosSleep lives in a shared library, not in the test program, so the address alone must
    // decide which module is named.
    ASSERT_TRUE(QueryModulePath(reinterpret_cast<const void*>(&DosSleep), path, sizeof path));
    EXPECT_EQ(path[0], '/');
    EXPECT_TRUE(std::string(path).ends_with("/libplatform_dos.so")) << path;
}

TEST(DravinstModulePath, CannotBeDeterminedOutsideEveryModuleOrInTooSmallABuffer) {
    char path[dravinst::kModulePathSize];
    // A heap address lies in no loaded module, so the lookup has nothing to name.
    const auto onTheHeap = std::make_unique<int>(0);
    EXPECT_FALSE(QueryModulePath(onTheHeap.get(), path, sizeof path));
    // The file name "/libplatform_dos.so" alone takes 19 characters.
    char tooSmall[8];
    EXPECT_FALSE(QueryModulePath(reinterpret_cast<const void*>(&DosSleep), tooSmall, sizeof tooSmall));
}

}  // namespace
