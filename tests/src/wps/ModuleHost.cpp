#include "ModuleHost.h"

#include <cstdio>
#include <thread>

#include "hook/HookShared.h"
#include "platform/prf.h"
#include "platform/sim.h"
#include "platform/win.h"

ModuleHost::ModuleHost(const std::string& profilePath) : profilePath_(profilePath) {
    std::remove(profilePath_.c_str());
    PrfSetUserProfilePath(profilePath_.c_str());
    hab = WinInitialize(0);
    hmq = WinCreateMsgQueue(hab, 0);
    registered = WinRegisterObjectClass("Dravlen", "DRAVLEN");
    object = wpclsNew(somFindClass(somIdFromString("Dravlen")), "Dravlen");
}

ModuleHost::~ModuleHost() {
    wpDelete(object);
    WinDestroyMsgQueue(hmq);
    WinTerminate(hab);
    PrfSetUserProfilePath(nullptr);
    std::remove(profilePath_.c_str());
}

// The bar installs DRAVHOOK's hooks for its window while it is built; the thread then goes on to its loop,
// which the platform reports idle once it waits there.
HWND ModuleHost::OpenAndWaitForBar() {
    const HWND frame = wpOpen(object, NULLHANDLE, OPEN_DEFAULT, 0);
    if (!frame) return NULLHANDLE;
    while (!BarWindow()) std::this_thread::yield();
    platform::sim::RunUntilIdle();
    return frame;
}

HWND ModuleHost::BarWindow() const {
    return SharedHookState().fInputHookSet ? HWND(SharedHookState().hwndBar) : NULLHANDLE;
}

void ModuleHost::DispatchUntilDestroyed(HWND frame) {
    QMSG qmsg;
    while (WinIsWindow(hab, frame) && WinGetMsg(hab, &qmsg, NULLHANDLE, 0, 0)) WinDispatchMsg(hab, &qmsg);
}
