// The open sequence's failures. This program replaces a few platform calls (the loader finds the
// program's definitions first): each fails when the test arms it and otherwise calls the platform's own.
#include <dlfcn.h>

#include <cstring>

#include "DravlenFixture.h"
#include "foundation/FailureReports.h"
#include "hook/HookExports.h"
#include "platform/dos_memory.h"
#include "platform/dos_module.h"
#include "platform/dos_semaphore.h"
#include "platform/win_errors.h"
#include "platform/win_msgbox.h"
#include "wps/DravlenConstants.h"
#include "wps/ProcessWords.h"
#include "wps/ReportBarThreadFailure.h"

namespace {

// The first four fields arm failures and the last four count what the open obtained and gave back.
// Assigning a fresh Injection disarms everything and zeroes the counts in one step.
struct Injection {
    ULONG hookVersion = 0;  // 0: DRAVHOOK's own
    bool noMemory = false;  // DosAllocMem fails
    APIRET semaphoreError = 0;
    const char* failingClass = nullptr;  // WinCreateWindow of this class fails
    int allocations = 0;
    int frees = 0;
    int semaphoresCreated = 0;
    int semaphoresClosed = 0;
};

// A global, because the replaced calls are free functions reached from the code under test and
// have no access to the fixture.
Injection injected;

template <class Fn>
Fn Next(const char* name) {
    // RTLD_NEXT starts the search behind this program. An ordinary lookup would find the
    // replacement itself, which would then call itself without end.
    return reinterpret_cast<Fn>(dlsym(RTLD_NEXT, name));
}

// Set when the version export is looked up, which has to happen before InjectedHookVersion can
// pass a call on.
PFN_HOOKVERSION realHookVersion = nullptr;

// DRAVLEN fetches DRAVHOOK's exports once: the version it gets answers as armed, else as DRAVHOOK does.
ULONG InjectedHookVersion() {
    // The armed value is read at each call, so a test can change the answer although the
    // function's address is fetched just once.
    return injected.hookVersion ? injected.hookVersion : realHookVersion();
}

}  // namespace

// The control program's calls have C++ linkage: the platform's own are found by their mangled names.
APIRET DosQueryProcAddr(HMODULE hmod, ULONG ordinal, PCSZ pszName, PFN* ppfn) {
    // The mangled name spells out the parameter types: "jj" stands for the two unsigned integers
    // and "PKc" for the name. If the signature changes, this string must change with it.
    const auto real = Next<decltype(&DosQueryProcAddr)>("_Z16DosQueryProcAddrjjPKcPPFvvE");
    const APIRET rc = real(hmod, ordinal, pszName, ppfn);
    // A failed lookup and the other ordinals pass through untouched. The genuine address is saved
    // first, as the caller's pointer is then overwritten with the replacement.
    if (rc == 0 && ordinal == ORD_HOOKVERSION) {
        realHookVersion = reinterpret_cast<PFN_HOOKVERSION>(*ppfn);
        *ppfn = PFN(&InjectedHookVersion);
    }
    return rc;
}

APIRET DosCreateEventSem(PCSZ pszName, PHEV phev, ULONG flAttr, BOOL fPosted) {
    // Returns before the platform is called, so an armed failure creates no semaphore and leaves
    // the count alone.
    if (injected.semaphoreError) return injected.semaphoreError;
    const APIRET rc =
        Next<decltype(&DosCreateEventSem)>("_Z17DosCreateEventSemPKcPjjj")(pszName, phev, flAttr, fPosted);
    // The comparison adds 1 for a success and 0 for a failure, so the count covers only semaphores
    // that need closing.
    injected.semaphoresCreated += rc == 0;
    return rc;
}

APIRET DosAllocMem(PPVOID ppb, ULONG cb, ULONG flags) {
    if (injected.noMemory) return 8;
    return Next<decltype(&DosAllocMem)>("_Z11DosAllocMemPPvjj")(ppb, cb, flags);
}

APIRET DosCloseEventSem(HEV hev) {
    const APIRET rc = Next<decltype(&DosCloseEventSem)>("_Z16DosCloseEventSemj")(hev);
    injected.semaphoresClosed += rc == 0;
    return rc;
}

extern "C" {

HWND WinCreateWindow(HWND hwndParent, PCSZ pszClass, PCSZ pszName, ULONG flStyle, LONG x, LONG y, LONG cx,
                     LONG cy, HWND hwndOwner, HWND hwndInsertBehind, ULONG id, PVOID pCtlData,
                     PVOID pPresParams) {
    // The name is tested for null before it is compared. Windows of other classes are still
    // created, so arming the client's class lets the frame come into being first.
    if (injected.failingClass && pszClass && std::strcmp(pszClass, injected.failingClass) == 0) {
        // A failed creation leaves an error for the thread to query, so the injected one does as
        // well.
        WinSetErrorInfo(MAKEERRORID(SEVERITY_ERROR, PMERR_INVALID_PARAMETERS), 0);
        return NULLHANDLE;
    }
    return Next<decltype(&WinCreateWindow)>("WinCreateWindow")(hwndParent, pszClass, pszName, flStyle, x, y,
                                                               cx, cy, hwndOwner, hwndInsertBehind, id,
                                                               pCtlData, pPresParams);
}

PBYTE wpAllocMem(WPObject* somSelf, ULONG cbBytes, PULONG prc) {
    // Declared extern "C", so the plain name is enough for the lookup here.
    PBYTE block = Next<decltype(&wpAllocMem)>("wpAllocMem")(somSelf, cbBytes, prc);
    injected.allocations += block != nullptr;
    return block;
}

BOOL wpFreeMem(WPObject* somSelf, PBYTE pByte) {
    const BOOL freed = Next<decltype(&wpFreeMem)>("wpFreeMem")(somSelf, pByte);
    injected.frees += freed != FALSE;
    return freed;
}

}  // extern "C"

namespace {

class OpenFailureTest : public DravlenFixture {
  protected:
    void SetUp() override {
        // Cleared before the base fixture works, so its own calls run unarmed and the counts start
        // at zero.
        injected = Injection{};
        DravlenFixture::SetUp();
    }
    void TearDown() override {
        // Disarmed first, so that the base fixture's clean-up reaches the platform's own calls.
        injected = Injection{};
        DravlenFixture::TearDown();
    }
    // The open fails, starts no bar, leaves the object closed and gives back all it obtained.
    void ExpectRefusedAndReleased() {
        EXPECT_EQ(wpOpen(object, NULLHANDLE, OPEN_DEFAULT, 0), NULLHANDLE);
        EXPECT_EQ(StandInBars().built.load(), 0);
        EXPECT_FALSE(fBarRunning);
        EXPECT_FALSE(IsShownOpen());
        // Equal counts hold wherever the open stopped, and also when both are 0. The tests
        // therefore check separately how many were obtained, which shows how far it got.
        EXPECT_EQ(injected.allocations, injected.frees);
        EXPECT_EQ(injected.semaphoresCreated, injected.semaphoresClosed);
    }
};

TEST_F(OpenFailureTest, WrongHookVersionShowsBothVersions) {
    // The high half is the major number and the low half the minor one: 0x0106 is 262 and 0x0003
    // is 3, shown as 262.3.
    injected.hookVersion = 0x01060003;
    ExpectRefusedAndReleased();
    // The version is checked before the record is allocated, so there is nothing to free.
    EXPECT_EQ(injected.allocations, 0);
    EXPECT_EQ(ShownBoxes(),
              std::vector<std::string>{"Dravlen|Detected incorrect version of module DRAVHOOK.\r"
                                       "Installed version = 262.3\rRequired version = 262.4"});
}

TEST_F(OpenFailureTest, SemaphoreFailureFreesTheRecord) {
    injected.semaphoreError = 290;
    ExpectRefusedAndReleased();
    // The record exists by the time the semaphore is requested, so one allocation was made and has
    // to be returned.
    EXPECT_EQ(injected.allocations, 1);
    EXPECT_EQ(ShownBoxes(), std::vector<std::string>{"Dravlen|Error 290 creating event semaphore."});
}

TEST_F(OpenFailureTest, FrameAndClientFailuresReleaseSemaphoreAndRecord) {
    struct Case {
        const char* failingClass;
        const char* caption;
    };
    for (const Case& c : {Case{"#1", "Error creating frame window."},
                          Case{kAgentWindowClass, "Error creating client window."}}) {
        SCOPED_TRACE(c.caption);
        // Each round expects exactly one box, so the box from the round before must go.
        platform::sim::ClearMessageBoxes();
        injected = Injection{};
        // Armed after the reset, which would otherwise clear it.
        injected.failingClass = c.failingClass;
        ExpectRefusedAndReleased();
        EXPECT_EQ(injected.semaphoresCreated, 1);
        const auto boxes = platform::sim::MessageBoxes();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, c.caption);
    }
}

TEST_F(OpenFailureTest, OpensOnceTheFailureIsGone) {
    injected.failingClass = kAgentWindowClass;
    ExpectRefusedAndReleased();
    // Only the failure is disarmed. The counts carry on, so the last check covers the refused open
    // and the successful one together.
    injected.failingClass = nullptr;
    const HWND frame = OpenAndWaitForBar();
    ASSERT_NE(frame, NULLHANDLE);
    wpClose(object);
    EXPECT_FALSE(WinIsWindow(hab, frame));
    EXPECT_EQ(injected.allocations, injected.frees);
}

TEST_F(OpenFailureTest, ReportsNameModuleObjectAndOffsetOrSayThatTheyCannot) {
    // The address of a function in this program gives the report a module and an object that it
    // can name.
    const auto address = MPFROMP(reinterpret_cast<void*>(&InjectedHookVersion));
    ReportBarThreadFailure(WM_REPORT_STACK_OVERFLOW, address, nullptr);
    // From here on the message's memory cannot be obtained, so the two reports that follow must
    // fall back to fixed texts, one for each kind of failure.
    injected.noMemory = true;
    ReportBarThreadFailure(WM_REPORT_ACCESS_VIOLATION, address, MPFROMLONG(0x20));
    ReportBarThreadFailure(WM_REPORT_STACK_OVERFLOW, address, nullptr);

    const auto boxes = platform::sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_TRUE(
        boxes[0].text.starts_with("The dravlen thread has run out of stack space.\rModule = "
                                  "WPS_OPEN_FAILURE_TESTS\rException address = "))
        << boxes[0].text;
    EXPECT_NE(boxes[0].text.find("\rObject number = 2\rObject offset = "), std::string::npos)
        << boxes[0].text;
    EXPECT_EQ(boxes[1].text, "Unable to allocate memory for access violation exception message.");
    EXPECT_EQ(boxes[2].text, "Unable to allocate memory for stack overflow exception message.");
    for (const auto& box : {boxes[1], boxes[2]}) {
        EXPECT_EQ(box.caption, "Dravlen");
        EXPECT_EQ(box.style, MB_ERROR);
    }
}

}  // namespace
