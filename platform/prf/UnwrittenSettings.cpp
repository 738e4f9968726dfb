#include "prf/UnwrittenSettings.h"

#include <algorithm>

namespace prf {

UnwrittenSettings& UnwrittenSettings::Instance() {
    static UnwrittenSettings settings;
    return settings;
}

void UnwrittenSettings::Note(std::string_view application, std::string_view key, const char* failure) {
    std::lock_guard lock(mutex_);
    const auto listed = std::find_if(settings_.begin(), settings_.end(), [&](const auto& setting) {
        return setting.application == application && setting.key == key;
    });
    if (!failure) {
        if (listed != settings_.end()) settings_.erase(listed);
    } else if (listed != settings_.end()) {
        listed->failure = failure;
    } else {
        settings_.push_back({std::string(application), std::string(key), failure});
    }
}

std::vector<platform::prf::UnwrittenSetting> UnwrittenSettings::List() {
    std::lock_guard lock(mutex_);
    return settings_;
}

}  // namespace prf
