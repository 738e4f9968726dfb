#include "MonitorChoice.h"

#include <vector>

#include "platform/prf.h"

namespace host {
namespace {

std::string KeptMonitor() {
    ULONG size = 0;
    if (!PrfQueryProfileSize(HINI_USERPROFILE, kHostProfileApp, kMonitorKey, &size) || size == 0)
        return kDefaultMonitor;
    std::vector<char> text(size);
    if (!PrfQueryProfileData(HINI_USERPROFILE, kHostProfileApp, kMonitorKey, text.data(), &size) || size == 0)
        return kDefaultMonitor;
    std::string kept(text.data(), size);
    kept.erase(kept.find('\0') == std::string::npos ? kept.size() : kept.find('\0'));
    return kept.empty() ? kDefaultMonitor : kept;
}

}  // namespace

std::string ChosenMonitor(const std::string& asked) {
    if (asked.empty()) return KeptMonitor();
    PrfWriteProfileData(HINI_USERPROFILE, kHostProfileApp, kMonitorKey, asked.c_str(),
                        static_cast<ULONG>(asked.size() + 1));
    return asked;
}

}  // namespace host
