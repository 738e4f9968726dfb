#include "UnwrittenSettingsReport.h"

#include <cstdio>
#include <map>
#include <string>

#include "platform/prf_host.h"

namespace host {
namespace {

std::string SettingName(const platform::prf::UnwrittenSetting& setting) {
    return setting.key.empty() ? setting.application + " (all keys)"
                               : setting.application + "/" + setting.key;
}

}  // namespace

void ReportUnwrittenSettings() {
    std::map<std::string, std::string> namesByFailure;
    for (const platform::prf::UnwrittenSetting& setting : platform::prf::UnwrittenSettings()) {
        std::string& names = namesByFailure[setting.failure];
        names += (names.empty() ? "" : ", ") + SettingName(setting);
    }
    for (const auto& [failure, names] : namesByFailure)
        std::fprintf(stderr, "dravlen-desktop: these settings could not be written to the profile (%s): %s\n",
                     failure.c_str(), names.c_str());
}

}  // namespace host
