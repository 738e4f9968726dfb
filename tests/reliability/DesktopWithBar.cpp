/*
 * Builds a small desktop on the calling thread, with a profile, the Window List, program frames
 * and one object, and opens and closes that object's view. The constructor sets the clock and the
 * profile path before it creates the message queue and the object, and the destructor takes things
 * down roughly in reverse. Open, Close and the tests' own waits all go through Settle, which
 * dispatches until a condition holds or the view is gone.
 */
#include "DesktopWithBar.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "platform/prf.h"
#include "platform/shell_host.h"
#include "platform/sim.h"
#include "platform/sim_msgbox.h"
#include "platform/win.h"
#include "platform/win_frame.h"
#include "wps/DravlenClass.h"
#include "wps/DravlenConstants.h"
#include "wps/ProcessWords.h"

namespace {

constexpr char kProgramClass[] = "ReliabilityProgram";
constexpr ULONG kClockStart = 1000;

// A program closes by destroying its frame when asked to.
MRESULT ProgramProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CLOSE) {
        // The class serves the client window, so its parent is the frame, and destroying the frame
        // takes the client with it. The default handling of WM_CLOSE in Presentation Manager would
        // post WM_QUIT instead.
        WinDestroyWindow(WinQueryWindow(hwnd, QW_PARENT));
        return nullptr;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

HWND CreateProgram(ULONG i) {
    ULONG flags = FCF_STANDARD;
    HWND client = NULLHANDLE;
    const std::string title = "Program " + std::to_string(i);
    const HWND frame =
        WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kProgramClass, title.c_str(), 0, NULLHANDLE, 0, &client);
    // The frames are staggered and start over after 40: program 3 is at 64, 138 and program 40 is
    // back at 40, 120.
    WinSetWindowPos(frame, HWND_TOP, 40 + 8 * LONG(i % 40), 120 + 6 * LONG(i % 40), 400, 260,
                    SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
    return frame;
}

}  // namespace

DesktopWithBar::DesktopWithBar(ULONG programs, const std::string& profilePath)
    : profilePath_(profilePath), ownProfile_(profilePath.empty()) {
    platform::sim::UseVirtualClock(true, kClockStart);
    platform::sim::EchoMessageBoxes(false);
    platform::sim::ClearMessageBoxes();
    if (ownProfile_) {
        // The process id keeps test programs that run at the same time from sharing a profile.
        profilePath_ = ::testing::TempDir() + "reliability_" + std::to_string(::getpid()) + ".db";
        std::remove(profilePath_.c_str());
    }
    PrfSetUserProfilePath(profilePath_.c_str());
    hab_ = WinInitialize(0);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    platform::shell::StartWindowList();
    WinRegisterClass(hab_, kProgramClass, ProgramProc, 0, 0);
    for (ULONG i = 0; i < programs; ++i) programs_.push_back(CreateProgram(i));
    SOMClass* cls = DravlenNewClass(kClassMajorVersion, kClassMinorVersion);
    wpclsInitData(cls);
    object_ = wpclsNew(cls, "Dravlen");
    RunUntilIdle();
}

DesktopWithBar::~DesktopWithBar() {
    // The view has to be gone before its object is deleted.
    Close();
    wpDelete(object_);
    for (HWND frame : programs_) WinDestroyWindow(frame);
    platform::shell::StopWindowList();
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
    PrfSetUserProfilePath(nullptr);
    if (ownProfile_) std::remove(profilePath_.c_str());
    platform::sim::UseVirtualClock(false);
}

bool DesktopWithBar::Open() {
    frame_ = wpOpen(object_, NULLHANDLE, OPEN_DEFAULT, 0);
    if (!frame_) return false;
    // Settle also succeeds when the view has closed, so ViewOpen tells the two outcomes apart.
    return Settle([this] { return Bar() != NULLHANDLE; }) && ViewOpen();
}

void DesktopWithBar::Close() {
    // When the view is already closed, as in the destructor after a full cycle, nothing is sent
    // and the wait ends at the first idle point.
    if (ViewOpen()) WinSendMsg(frame_, WM_CLOSE, nullptr, nullptr);
    Settle([this] { return !ViewOpen(); });
}

bool DesktopWithBar::ViewOpen() const {
    // frame_ keeps its value after the window is destroyed, so the handle is checked each time.
    return frame_ && WinIsWindow(hab_, frame_);
}

bool DesktopWithBar::ShownOpen() const {
    // Asks the object's own list of open views and not the window, so it can be compared with
    // ViewOpen.
    return wpFindUseItem(object_, USAGE_OPENVIEW, nullptr) != nullptr;
}

HWND DesktopWithBar::Bar() const {
    return hwndBarGlobal.load();
}

bool DesktopWithBar::RunUntilIdle() {
    return platform::sim::RunUntilIdle();
}

std::vector<std::string> ShownBoxes() {
    std::vector<std::string> lines;
    for (const auto& box : platform::sim::MessageBoxes()) lines.push_back(box.caption + "|" + box.text);
    return lines;
}
