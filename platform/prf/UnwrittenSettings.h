// The settings this process could not write to the profile (locked, full, read-only), so that the host can
// name them when it ends: a write that fails adds its key, a later write of the same key that succeeds
// takes it off.
#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/prf_host.h"

namespace prf {

class UnwrittenSettings {
  public:
    static UnwrittenSettings& Instance();

    // `failure` is why the write failed, or null when it succeeded. An empty key stands for a whole
    // application deleted at once.
    void Note(std::string_view application, std::string_view key, const char* failure);
    std::vector<platform::prf::UnwrittenSetting> List();

  private:
    std::mutex mutex_;
    std::vector<platform::prf::UnwrittenSetting> settings_;
};

}  // namespace prf
