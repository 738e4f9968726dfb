// dravlen-desktop: the desktop host. Start reading at DesktopHost.h.
#include "DesktopHost.h"

int main(int argc, char** argv) {
    return host::RunHost(argc, argv);
}
