#include "MonitorChoice.h"

#include <vector>

#include "platform/prf.h"

namespace host {
namespace {

std::string Kept(const char* key, const char* byDefault) {
    ULONG size = 0;
    if (!PrfQueryProfileSize(HINI_USERPROFILE, kHostProfileApp, key, &size) || size == 0) return byDefault;
    std::vector<char> text(size);
    if (!PrfQueryProfileData(HINI_USERPROFILE, kHostProfileApp, key, text.data(), &size) || size == 0)
        return byDefault;
    std::string kept(text.data(), size);
    kept.erase(kept.find('\0') == std::string::npos ? kept.size() : kept.find('\0'));
    return kept.empty() ? byDefault : kept;
}

std::string Chosen(const char* key, const char* byDefault, const std::string& asked) {
    if (asked.empty()) return Kept(key, byDefault);
    PrfWriteProfileData(HINI_USERPROFILE, kHostProfileApp, key, asked.c_str(),
                        static_cast<ULONG>(asked.size() + 1));
    return asked;
}

}  // namespace

std::string ChosenMonitor(const std::string& asked) {
    return Chosen(kMonitorKey, kDefaultMonitor, asked);
}

// A damaged record (neither value) lists all tasks.
std::string ChosenTasks(const std::string& asked) {
    return Chosen(kTasksKey, kAllTasks, asked) == kMonitorTasks ? kMonitorTasks : kAllTasks;
}

}  // namespace host
