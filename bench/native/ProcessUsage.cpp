#include "ProcessUsage.h"

#include <unistd.h>

#include <filesystem>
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

// The number after "name:" on a line of a /proc file of "name: value" lines; -1 when it has none.
long long FieldOf(const std::string& line, const std::string& name) {
    if (!line.starts_with(name + ":")) return -1;
    std::istringstream fields(line.substr(name.size() + 1));
    long long value = -1;
    fields >> value;
    return value;
}

}  // namespace

MemoryUse MemoryOf(pid_t pid) {
    std::ifstream rollup(ProcFile(pid, "smaps_rollup"));
    MemoryUse use;
    long privateClean = -1, privateDirty = -1;
    for (std::string line; std::getline(rollup, line);) {
        if (const long long v = FieldOf(line, "Rss"); v >= 0) use.residentKiB = static_cast<long>(v);
        if (const long long v = FieldOf(line, "Pss"); v >= 0) use.proportionalKiB = static_cast<long>(v);
        if (const long long v = FieldOf(line, "Private_Clean"); v >= 0) privateClean = static_cast<long>(v);
        if (const long long v = FieldOf(line, "Private_Dirty"); v >= 0) privateDirty = static_cast<long>(v);
    }
    if (privateClean >= 0 && privateDirty >= 0) use.uniqueKiB = privateClean + privateDirty;
    return use;
}

long long CpuTicks(pid_t pid) {
    std::ifstream stat(ProcFile(pid, "stat"));
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const std::size_t nameEnd = text.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    std::istringstream fields(text.substr(nameEnd + 1));
    std::string skipped;
    fields >> skipped;
    for (int i = 0; i < kFieldsBetweenStateAndUtime; ++i) fields >> skipped;
    long long utime = 0, stime = 0;
    if (!(fields >> utime >> stime)) return -1;
    return utime + stime;
}

long TicksPerSecond() {
    return sysconf(_SC_CLK_TCK);
}

long long ContextSwitches(pid_t pid) {
    std::error_code error;
    long long switches = 0;
    bool read = false;
    for (const auto& task : std::filesystem::directory_iterator(ProcFile(pid, "task"), error)) {
        std::ifstream status(task.path() / "status");
        for (std::string line; std::getline(status, line);) {
            long long v = FieldOf(line, "voluntary_ctxt_switches");
            if (v < 0) v = FieldOf(line, "nonvoluntary_ctxt_switches");
            if (v >= 0) {
                switches += v;
                read = true;
            }
        }
    }
    return read ? switches : -1;
}
