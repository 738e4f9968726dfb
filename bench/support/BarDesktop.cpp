/*
 * Builds a working desktop around one bar and takes it down again in nearly the reverse order. The
 * constructor redirects the clock and the profile before it makes any window, then creates the
 * programs, the object window and the module handle that the bar is given, and last the bar
 * itself. Running until idle lets the start-up messages finish before a benchmark measures
 * anything.
 */
#include "BarDesktop.h"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/dos_module.h"
#include "platform/prf.h"
#include "platform/shl.h"
#include "platform/sim.h"
#include "platform/win_frame.h"

namespace {

constexpr char kProgramClass[] = "BenchFrame";

MRESULT ProgramProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    // The class is not WC_FRAME, so it has to answer this query itself to be taken for a frame.
    if (msg == WM_QUERYFRAMEINFO) return MRFROMLONG(FI_FRAME);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

BarDesktop::BarDesktop(int programs) {
    platform::sim::UseVirtualClock(true, 1000);
    profile_ =
        (std::filesystem::temp_directory_path() / ("bench_" + std::to_string(::getpid()) + ".db")).string();
    PrfSetUserProfilePath(profile_.c_str());
    hab_ = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab_, 100);
    char failName[260] = "";
    DosLoadModule(failName, sizeof failName, "DravlenResourceModule", &hmod_);
    WinRegisterClass(hab_, kProgramClass, ProgramProc, 0, sizeof(void*));
    for (int i = 0; i < programs; ++i) AddProgram(i);
    agent_ =
        WinCreateWindow(HWND_OBJECT, WC_FRAME, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    bar_ = new BarWindow(hmod_, agent_);
    platform::sim::RunUntilIdle();
}

// The bar goes first because it was handed the agent window and the module, which must outlive it.
// The profile file is removed only after the profile path has been reset.
BarDesktop::~BarDesktop() {
    delete bar_;
    for (HSWITCH h : handles_) WinRemoveSwitchEntry(h);
    for (HWND hwnd : frames_) WinDestroyWindow(hwnd);
    WinDestroyWindow(agent_);
    DosFreeModule(hmod_);
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
    PrfSetUserProfilePath(nullptr);
    std::remove(profile_.c_str());
    platform::sim::UseVirtualClock(false);
}

void BarDesktop::AddProgram(int i) {
    const std::string title = "Program " + std::to_string(i);
    const HWND frame = WinCreateWindow(HWND_DESKTOP, kProgramClass, title.c_str(), WS_VISIBLE, 0, 100, 200,
                                       200, NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    frames_.push_back(frame);
    SWCNTRL entry{};
    entry.hwnd = frame;
    entry.uchVisibility = SWL_VISIBLE;
    entry.fbJump = SWL_JUMPABLE;
    entry.bProgType = PROG_PM;
    // Copying one byte less than the field holds leaves the zero from the initialisation as
    // terminator.
    std::strncpy(entry.szSwtitle, title.c_str(), sizeof entry.szSwtitle - 1);
    handles_.push_back(WinAddSwitchEntry(&entry));
}
