// The send-message hook on the Window List's notifications and the destroy-window hook's class names.
#include <gtest/gtest.h>

#include <ostream>

#include "HookMessages.h"
#include "HookTestSupport.h"
#include "WindowHooks.h"

namespace {

// The destroy-window tests need classes that differ in name only, so the windows get default
// behaviour.
MRESULT PlainWindowProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// An arbitrary value that is just compared: the hook has to pass it on unchanged as the first
// parameter of its message.
constexpr HSWITCH kSwitch = 0x4711;

// mp1 carries the kind of change in its low half; the switch handle is the same in each case.
struct NotificationCase {
    const char* name;
    ULONG msg;
    bool toWindowList;
    ULONG mp1;
    BarSequence expected;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const NotificationCase& c, std::ostream* os) {
    *os << c.name;
}

}  // namespace

class HookSendMsg : public HookTest, public ::testing::WithParamInterface<NotificationCase> {};

// The Window List's client and another window of the same queue.
TEST_P(HookSendMsg, ForwardsTheWindowListsNotifications) {
    const NotificationCase& c = GetParam();
    // An ordinary test window will do, since the hook compares the receiver with hwndWindowList
    // and does not look at its class.
    const HWND windowList = CreateTopWindow(0, 0, 10, 10);
    const HWND sameQueue = CreateTopWindow(0, 0, 10, 10);
    shared.hwndWindowList = windowList;
    // SMHSTRUCT begins with mp2, followed by mp1, so the switch handle comes before the kind here.
    const SMHSTRUCT smh{MPFROMLONG(kSwitch), MPFROMLONG(c.mp1), c.msg,
                        c.toWindowList ? windowList : sameQueue, PM_MODEL_32BIT};
    SendMsgHook(shared, smh);
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), c.expected, "messages to the bar"));
}

// Kinds 1 to 3 are forwarded, while 0 and 4 on either side are ignored. The high half of mp1 does
// not count: 0xABCD0001 is read as 1 and posts HM_SWITCH_ADDED, but 0x00010000 is read as 0 and
// posts nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, HookSendMsg,
    ::testing::Values(
        NotificationCase{"Kind0", WM_SWITCHLISTNOTIFY, true, 0, {}},
        NotificationCase{"Added", WM_SWITCHLISTNOTIFY, true, 1, {BarPost(HM_SWITCH_ADDED, kSwitch)}},
        NotificationCase{"Changed", WM_SWITCHLISTNOTIFY, true, 2, {BarPost(HM_SWITCH_CHANGED, kSwitch)}},
        NotificationCase{"Removed", WM_SWITCHLISTNOTIFY, true, 3, {BarPost(HM_SWITCH_REMOVED, kSwitch)}},
        NotificationCase{"Kind4", WM_SWITCHLISTNOTIFY, true, 4, {}},
        NotificationCase{
            "AddedWithHighHalf", WM_SWITCHLISTNOTIFY, true, 0xABCD0001, {BarPost(HM_SWITCH_ADDED, kSwitch)}},
        NotificationCase{"KindInHighHalfOnly", WM_SWITCHLISTNOTIFY, true, 0x00010000, {}},
        NotificationCase{"OtherWindowOfTheQueue", WM_SWITCHLISTNOTIFY, false, 1, {}},
        NotificationCase{"OtherMessage", WM_SWITCHLISTNOTIFY + 1, true, 1, {}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClassCase {
    const char* className;
    bool posts;
};

// Test names and failure messages show the case by its name.
inline void PrintTo(const ClassCase& c, std::ostream* os) {
    *os << c.className;
}

class HookDestroyWindow : public HookTest, public ::testing::WithParamInterface<ClassCase> {};

// Only the first 11 characters of a class name are read.
TEST_P(HookDestroyWindow, PostsForGoldenCommPassClasses) {
    const ClassCase& c = GetParam();
    ASSERT_TRUE(WinRegisterClass(hab, c.className, PlainWindowProc, 0, 0));
    const HWND hwnd = WinCreateWindow(HWND_DESKTOP, c.className, "", 0, 0, 0, 10, 10, NULLHANDLE, HWND_TOP, 0,
                                      nullptr, nullptr);
    ASSERT_NE(hwnd, NULLHANDLE);
    windows.push_back(hwnd);
    // Called while the window still exists, so its class name can be read. The answer is TRUE
    // whether or not a message is posted.
    EXPECT_TRUE(DestroyWindowHook(shared, hwnd));
    const BarSequence expected = c.posts ? BarSequence{BarPost(HM_GCP_DESTROYED, 0)} : BarSequence{};
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), expected, "messages to the bar"));
}

// GCP_Listbox has exactly 11 characters, so GCP_ListboxView is cut down to it and matches.
// READMSGS is short enough to be read whole and therefore differs from READMSG. Upper and lower
// case count.
INSTANTIATE_TEST_SUITE_P(Cases, HookDestroyWindow,
                         ::testing::Values(ClassCase{"READMSG", true}, ClassCase{"GCP_Listbox", true},
                                           ClassCase{"GCP_ListboxView", true}, ClassCase{"READMSGS", false},
                                           ClassCase{"READMS", false}, ClassCase{"readmsg", false},
                                           ClassCase{"GCP_Listbo", false}, ClassCase{"GCP_ListBox", false}),
                         [](const auto& info) {
                             std::string name = info.param.className;
                             for (char& ch : name) {
                                 // gtest accepts only letters, digits and underscores in test
                                 // names. The cast is needed because isalnum is undefined for
                                 // negative char values.
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             // The index keeps names unique even if two classes become equal after
                             // the replacement; the first case is READMSG_0.
                             return name + "_" + std::to_string(info.index);
                         });

TEST_F(HookTest, DestroyWindowHookAnswersTrueForAWindowThatIsGone) {
    const HWND hwnd = CreateTopWindow(0, 0, 10, 10);
    WinDestroyWindow(hwnd);
    // No class name can be read from the stale handle; the hook must then post nothing and still
    // answer TRUE.
    EXPECT_TRUE(DestroyWindowHook(shared, hwnd));
    EXPECT_TRUE(ExpectSequence(TakeBarMessages(), BarSequence{}, "messages to the bar"));
}
