// The module's exports: reached by ordinal, installation and removal of the three hooks, and the error box.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "HookErrorBox.h"
#include "HookExports.h"
#include "HookTestSupport.h"
#include "InputHook.h"
#include "WindowHooks.h"
#include "platform/dos.h"
#include "platform/sim_msgbox.h"

using ::testing::HasSubstr;

namespace {

// Leaves everything to the default procedure, so a window of a class registered with it differs
// from others by its class name alone.
MRESULT PlainWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// Looks an export up by ordinal with no name given. A failed lookup is recorded but does not stop
// the test, because gtest's ASSERT macros need a function returning void. The cast to Fn is
// unchecked, so Fn has to match the signature of the export behind the ordinal.
template <typename Fn>
Fn ProcByOrdinal(HMODULE hmod, ULONG ordinal) {
    PFN pfn = nullptr;
    EXPECT_EQ(DosQueryProcAddr(hmod, ordinal, nullptr, &pfn), NO_ERROR) << "ordinal " << ordinal;
    return reinterpret_cast<Fn>(pfn);
}

struct HookProcs {
    // The inner static_cast selects the overload with PM's hook signature. InputHook also has a
    // form that takes a HookShared first, so a bare address would be ambiguous.
    PFN input = reinterpret_cast<PFN>(static_cast<PFNHOOK_INPUT>(&InputHook));
    PFN sendMsg = reinterpret_cast<PFN>(static_cast<PFNHOOK_SENDMSG>(&SendMsgHook));
    PFN destroy = reinterpret_cast<PFN>(static_cast<PFNHOOK_DESTROYWINDOW>(&DestroyWindowHook));
};

}  // namespace

class HookInterface : public HookTest {
  public:
    void SetUp() override {
        HookTest::SetUp();
        platform::sim::EchoMessageBoxes(false);
        // Emptied after the base SetUp, so that a test counts just the boxes raised from its own
        // body onwards.
        platform::sim::ClearMessageBoxes();
    }

    // A top-level frame whose client (FID_CLIENT) has the Window List's class.
    HWND CreateWindowList() {
        // The result is ignored because a test may already have registered the class, as
        // InstallFindsTheWindowListByItsClientOnly does.
        WinRegisterClass(hab, "WindowList", PlainWindowProc, 0, 0);
        const HWND frame = CreateTopWindow(0, 0, 300, 300);
        const HWND client = WinCreateWindow(frame, "WindowList", "", WS_VISIBLE, 0, 0, 300, 300, frame,
                                            HWND_TOP, FID_CLIENT, nullptr, nullptr);
        // TearDown destroys the windows in list order. The client goes in front of its frame,
        // since destroying the frame first would take the client with it and leave a stale handle
        // in the list.
        windows.insert(windows.begin(), client);
        return client;
    }

    // Whether PM still holds each hook: releasing it succeeds exactly when it was set.
    std::vector<bool> ReleaseEachHook(HMODULE hmod, HMQ hmqWindowList) {
        const HookProcs procs;
        return {WinReleaseHook(hab, HMQ_SYSTEM, HK_INPUT, procs.input, hmod) != FALSE,
                WinReleaseHook(hab, hmqWindowList, HK_SENDMSG, procs.sendMsg, hmod) != FALSE,
                WinReleaseHook(hab, HMQ_SYSTEM, HK_DESTROYWINDOW, procs.destroy, hmod) != FALSE};
    }
};

TEST(HookModule, LoadValues) {
    const HookShared fresh;
    EXPECT_EQ(fresh.fInputHook, TRUE);
    EXPECT_EQ(fresh.hotKeyFlags, 0x30u);
    EXPECT_EQ(fresh.hotKeyScan1, 0x34);
    EXPECT_EQ(fresh.hotKeyScan2, 0x33);
    // The casts to ULONG bring members of different types into one loop. A failure therefore shows
    // the wrong value but not which member held it.
    for (ULONG value : {ULONG(fresh.hmodHook), ULONG(fresh.hwndBar), ULONG(fresh.fBarShown),
                        ULONG(fresh.fWaitAck), ULONG(fresh.location), ULONG(fresh.xMax), ULONG(fresh.yMax),
                        ULONG(fresh.hwndWindowList), ULONG(fresh.hmqWindowList), ULONG(fresh.fCycling),
                        ULONG(fresh.fHotKeys), ULONG(fresh.fInputHookSet), ULONG(fresh.fSendMsgHookSet),
                        ULONG(fresh.fDestroyHookSet), ULONG(fresh.delay), ULONG(fresh.fDelayPending)}) {
        EXPECT_EQ(value, 0u);
    }
}

TEST_F(HookInterface, ExportsAnswerByOrdinal) {
    HMODULE hmod = NULLHANDLE;
    char failName[260] = {};
    // ASSERT, because the calls below go through pointers taken from this module; failName then
    // tells what could not be loaded.
    ASSERT_EQ(DosLoadModule(failName, sizeof failName, "DravHook", &hmod), NO_ERROR) << failName;

    EXPECT_EQ(ProcByOrdinal<PFN_HOOKVERSION>(hmod, ORD_HOOKVERSION)(), 0x01060004u);
    // 13 lies above the locations that activate an edge (the LocationAboveTwelve case in
    // MouseMoveTest.cpp posts nothing), yet the setter stores it unchanged.
    ProcByOrdinal<PFN_HOOKSETNEWDRAVLENLOCATION>(hmod, ORD_HOOKSETNEWDRAVLENLOCATION)(13);
    EXPECT_EQ(shared.location, 13u);
    // The fixture leaves this flag FALSE, so it is raised first; otherwise the check after the
    // call would hold without the export doing anything.
    shared.fWaitAck = TRUE;
    ProcByOrdinal<PFN_HOOKSHOWDRAVLENACKNOWLEDGE>(hmod, ORD_HOOKSHOWDRAVLENACKNOWLEDGE)();
    EXPECT_FALSE(shared.fWaitAck);
    ProcByOrdinal<PFN_HOOKENABLEINPUTHOOK>(hmod, ORD_HOOKENABLEINPUTHOOK)(0);
    EXPECT_FALSE(shared.fInputHook);
    ProcByOrdinal<PFN_HOOKENABLEHOTKEYS>(hmod, ORD_HOOKENABLEHOTKEYS)(7);
    EXPECT_EQ(shared.fHotKeys, 7u) << "stored as given, not validated";
    ProcByOrdinal<PFN_HOOKSETHOTKEYS>(hmod, ORD_HOOKSETHOTKEYS)(KC_SHIFT, 0x20, 0x21);
    EXPECT_EQ(shared.hotKeyFlags, ULONG(KC_SHIFT));
    EXPECT_EQ(shared.hotKeyScan1, 0x20);
    EXPECT_EQ(shared.hotKeyScan2, 0x21);
    ProcByOrdinal<PFN_HOOKSETDELAY>(hmod, ORD_HOOKSETDELAY)(250);
    EXPECT_EQ(shared.delay, 250u);
    // These two are compared by address and not called, as a call would set or release real hooks.
    // Equal addresses also show that the loaded module is the same copy of the code the test is
    // linked with.
    EXPECT_EQ(ProcByOrdinal<PFN>(hmod, ORD_HOOKINSTALL), reinterpret_cast<PFN>(&HookInstall));
    EXPECT_EQ(ProcByOrdinal<PFN>(hmod, ORD_HOOKREMOVE), reinterpret_cast<PFN>(&HookRemove));

    PFN none = nullptr;
    // No export may answer at ordinal 10; adding one there makes this check fail.
    EXPECT_NE(DosQueryProcAddr(hmod, 10, nullptr, &none), NO_ERROR);
    EXPECT_EQ(DosFreeModule(hmod), NO_ERROR);
}

TEST_F(HookInterface, InstallResetsTheStateAndSetsTheHooks) {
    // Each setting gets a value that differs from the one expected after HookInstall, for example
    // a delay of 900 against 0 and fInputHook FALSE against 1, so a field the installation forgot
    // to reset would show.
    HookSetHotKeys(KC_SHIFT, 1, 2);
    HookEnableHotKeys(TRUE);
    HookSetDelay(900);
    HookEnableInputHook(FALSE);
    shared.fCycling = TRUE;
    shared.fWaitAck = TRUE;
    shared.fDelayPending = TRUE;
    // The fixture set fBarShown to FALSE, so the TRUE expected below can come only from
    // HookInstall asking about the window's visibility.
    WinShowWindow(hwndBar, TRUE);

    HookInstall(hwndBar, 5);
    EXPECT_EQ(shared.hwndBar, hwndBar);
    EXPECT_TRUE(shared.fBarShown) << "the bar window is visible";
    EXPECT_EQ(shared.location, 5u);
    EXPECT_EQ(shared.xMax, 1023);
    EXPECT_EQ(shared.yMax, 767);
    EXPECT_EQ(shared.hotKeyFlags, 0x30u);
    EXPECT_EQ(shared.hotKeyScan1, 0x34);
    EXPECT_EQ(shared.hotKeyScan2, 0x33);
    EXPECT_EQ(std::vector<ULONG>({shared.fHotKeys, shared.delay, shared.fInputHook, shared.fCycling,
                                  shared.fWaitAck, shared.fDelayPending}),
              std::vector<ULONG>({0, 0, 1, 0, 0, 0}));
    EXPECT_NE(shared.hmodHook, NULLHANDLE);
    EXPECT_EQ(shared.hwndWindowList, NULLHANDLE) << "no Window List here";
    // The middle flag stays 0: the send-message hook belongs to the Window List's queue, and
    // without a Window List there is no queue to set it on.
    EXPECT_EQ(std::vector<ULONG>({shared.fInputHookSet, shared.fSendMsgHookSet, shared.fDestroyHookSet}),
              std::vector<ULONG>({1, 0, 1}));
    EXPECT_TRUE(platform::sim::MessageBoxes().empty()) << "no box without a Window List";

    HookRemove();
    EXPECT_EQ(std::vector<ULONG>(
                  {shared.fInputHookSet, shared.fSendMsgHookSet, shared.fDestroyHookSet, shared.hmodHook}),
              std::vector<ULONG>({0, 0, 0, 0}));
    EXPECT_TRUE(platform::sim::MessageBoxes().empty());
}

TEST_F(HookInterface, InstallFindsTheWindowListByItsClientOnly) {
    WinRegisterClass(hab, "WindowList", PlainWindowProc, 0, 0);
    const HWND client = CreateWindowList();
    // Created last and with HWND_TOP, this window lies in front of the frame. A search that went
    // by class name alone would meet it first, but it is no FID_CLIENT child of a frame and must
    // be passed over.
    const HWND topLevelNamedLikeIt = WinCreateWindow(HWND_DESKTOP, "WindowList", "", WS_VISIBLE, 0, 0, 10, 10,
                                                     NULLHANDLE, HWND_TOP, 0, nullptr, nullptr);
    windows.push_back(topLevelNamedLikeIt);

    HookInstall(hwndBar, 2);
    EXPECT_EQ(shared.hwndWindowList, client);
    // The client was created on the test's thread, so its queue is the fixture's own.
    EXPECT_EQ(shared.hmqWindowList, hmq);
    EXPECT_TRUE(shared.fSendMsgHookSet);

    // Copied first because HookRemove clears hmodHook, and the releases below still need the
    // handle.
    const HMODULE hmod = shared.hmodHook;
    HookRemove();
    EXPECT_EQ(ReleaseEachHook(hmod, hmq), std::vector<bool>({false, false, false}));
    EXPECT_TRUE(platform::sim::MessageBoxes().empty());
}

TEST_F(HookInterface, InstallTwiceHoldsEachHookOnce) {
    CreateWindowList();
    HookInstall(hwndBar, 2);
    // The second installation has to drop the hooks of the first before it sets them again;
    // otherwise PM would hold each of them twice.
    HookInstall(hwndBar, 2);
    const HMODULE hmod = shared.hmodHook;
    EXPECT_EQ(ReleaseEachHook(hmod, hmq), std::vector<bool>({true, true, true}));
    // The first pass released one registration of each hook. A true answer here would mean that a
    // second one was left over.
    EXPECT_EQ(ReleaseEachHook(hmod, hmq), std::vector<bool>({false, false, false}));
}

TEST_F(HookInterface, InstallTwiceThenRemoveLeavesNoHook) {
    CreateWindowList();
    HookInstall(hwndBar, 2);
    HookInstall(hwndBar, 2);
    const HMODULE hmod = shared.hmodHook;
    // One removal has to be enough for two installations.
    HookRemove();
    EXPECT_EQ(ReleaseEachHook(hmod, hmq), std::vector<bool>({false, false, false}));
    EXPECT_EQ(shared.hmodHook, NULLHANDLE);
    EXPECT_TRUE(platform::sim::MessageBoxes().empty());
}

TEST_F(HookInterface, RemoveWithoutInstallDoesNothing) {
    HookRemove();
    EXPECT_TRUE(platform::sim::MessageBoxes().empty());
}

// A hook PM no longer holds cannot be released: a box, the flag stays, and so does the module handle.
TEST_F(HookInterface, AHookThatCannotBeReleasedKeepsItsFlagAndTheModule) {
    HookInstall(hwndBar, 2);
    const HMODULE hmod = shared.hmodHook;
    // Releases the input hook directly through PM, so fInputHookSet stays TRUE while PM no longer
    // has the hook.
    WinReleaseHook(hab, HMQ_SYSTEM, HK_INPUT, HookProcs().input, hmod);

    HookRemove();
    const auto boxes = platform::sim::MessageBoxes();
    // A single box: the destroy-window hook is still released normally after the input hook has
    // failed.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error releasing input hook.");
    EXPECT_EQ(boxes[0].text, "The hook is not set.");
    EXPECT_EQ(boxes[0].style, 0x5040u);
    EXPECT_EQ(boxes[0].parent, HWND_DESKTOP);
    EXPECT_EQ(boxes[0].owner, NULLHANDLE);
    EXPECT_EQ(boxes[0].id, 0u);
    EXPECT_TRUE(shared.fInputHookSet);
    EXPECT_FALSE(shared.fDestroyHookSet);
    // The module is not freed while a hook is still flagged as set, so a later removal can use the
    // same handle.
    EXPECT_EQ(shared.hmodHook, hmod);

    platform::sim::ClearMessageBoxes();
    HookInstall(hwndBar, 2);  // releases again, ignoring the failure
    // The installation has set the input hook anew, so this time PM can release it and the module
    // is freed. The boxes were cleared before both calls, so the check below covers the
    // installation as well.
    HookRemove();
    EXPECT_TRUE(platform::sim::MessageBoxes().empty());
    EXPECT_EQ(shared.hmodHook, NULLHANDLE);
}

TEST_F(HookInterface, AModuleHandleThatCannotBeFreedIsShownWithTheSystemsText) {
    // Not the handle of a loaded module. With no hook installed by this test, HookRemove gets as
    // far as freeing the module and fails there.
    shared.hmodHook = 0xBAD;
    HookRemove();
    const auto boxes = platform::sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error freeing hook module.");
    // Matching just the message number keeps the test independent of the wording of the system's
    // text.
    EXPECT_THAT(boxes[0].text, HasSubstr("SYS0006"));
    EXPECT_EQ(shared.hmodHook, 0xBADu);
}

TEST_F(HookInterface, ErrorBoxWithoutErrorInformation) {
    // On PM this call returns the thread's last error and resets it, so HookErrorBox finds nothing
    // to report.
    WinGetLastError(hab);
    HookErrorBox(hab, "Error setting input hook.");
    const auto boxes = platform::sim::MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error setting input hook.");
    EXPECT_EQ(boxes[0].text, "No error information available.");
    EXPECT_EQ(boxes[0].style, 0x5040u);
}
