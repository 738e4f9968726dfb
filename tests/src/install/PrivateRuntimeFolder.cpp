/*
 * Points XDG_RUNTIME_DIR at a fresh temporary folder for the object's lifetime, then restores the
 * former value or its absence.
 */
#include "PrivateRuntimeFolder.h"

#include <stdlib.h>

namespace {
constexpr char kRuntimeVariable[] = "XDG_RUNTIME_DIR";
}

PrivateRuntimeFolder::PrivateRuntimeFolder() {
    if (const char* previous = std::getenv(kRuntimeVariable)) previous_ = previous;
    std::string pattern = (std::filesystem::temp_directory_path() / "dravinst-test-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure folder_ stays empty and the destructor removes
    // nothing.
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
    setenv(kRuntimeVariable, folder_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
    if (previous_) {
        setenv(kRuntimeVariable, previous_->c_str(), 1);
    } else {
        unsetenv(kRuntimeVariable);
    }
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
}
