#include "ProcessUsage.h"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

// utime and stime are the 14th and 15th fields of /proc/<pid>/stat. The command name (the 2nd) ends at
// the last ')' and may itself hold spaces; after it come the state letter and ten fields before utime.
constexpr int kFieldsBetweenStateAndUtime = 10;

std::string ProcFile(pid_t pid, const char* name) {
    return "/proc/" + std::to_string(pid) + "/" + name;
}

}  // namespace

long ResidentKiB(pid_t pid) {
    std::ifstream status(ProcFile(pid, "status"));
    std::string line;
    while (std::getline(status, line)) {
        if (!line.starts_with("VmRSS:")) continue;
        std::istringstream fields(line.substr(line.find(':') + 1));
        long kib = -1;
        fields >> kib;
        return kib;
    }
    return -1;
}

double CpuSeconds(pid_t pid) {
    std::ifstream stat(ProcFile(pid, "stat"));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    std::istringstream fields(text.substr(nameEnd + 1));
    std::string skipped;
    fields >> skipped;
    for (int i = 0; i < kFieldsBetweenStateAndUtime; ++i) fields >> skipped;
    unsigned long long utime = 0, stime = 0;
    if (!(fields >> utime >> stime)) return -1;
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}
