#include "bar/SystemVersion.h"

#include "platform/dos_system.h"

namespace {

constexpr ULONG kWarpMajor = 20;
constexpr ULONG kWarpMinor = 30;

}  // namespace

BOOL SystemIsWarp() {
    ULONG version[2] = {0, 0};
    DosQuerySysInfo(QSV_VERSION_MAJOR, QSV_VERSION_MINOR, version, sizeof version);
    return version[0] > kWarpMajor || (version[0] == kWarpMajor && version[1] >= kWarpMinor);
}
