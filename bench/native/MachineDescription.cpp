#include "MachineDescription.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <fstream>
#include <thread>

#include "ChildProcess.h"

namespace {

constexpr const char* kPackageQuery = "/usr/bin/dpkg-query";

std::string CpuModel() {
    std::ifstream cpuinfo("/proc/cpuinfo");
    std::string line;
    while (std::getline(cpuinfo, line))
        if (line.starts_with("model name")) return line.substr(line.find(':') + 2);
    return "unknown";
}

std::string LoadAverage() {
    std::ifstream loadavg("/proc/loadavg");
    std::string one, five, fifteen;
    loadavg >> one >> five >> fifteen;
    return one + " " + five + " " + fifteen;
}

std::string PackageVersion(const char* package) {
    if (access(kPackageQuery, X_OK) != 0) return "unknown";
    ChildProcess query(kPackageQuery, {"-W", "-f=${Version}", package});
    const std::string version = query.ReadToEnd();
    query.Wait();
    return version.empty() || version.find(' ') != std::string::npos ? "unknown" : version;
}

}  // namespace

std::vector<std::string> DescribeMachine() {
    utsname system{};
    uname(&system);
    return {
        "CPU: " + CpuModel() + ", " + std::to_string(std::thread::hardware_concurrency()) + " cores",
        std::string("Kernel: ") + system.sysname + " " + system.release,
        "Load average when the run began: " + LoadAverage(),
        "Xvfb " + PackageVersion("xvfb") + ", openbox " + PackageVersion("openbox") + ", tint2 " +
            PackageVersion("tint2"),
        std::string("Dravlen: dravlen-desktop --native, ") + BUILD_TYPE + " build",
    };
}
