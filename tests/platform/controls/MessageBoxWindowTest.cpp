// The message box as a real modal window, when someone sees the screen: keys typed while its loop runs.
#include "ControlsTest.h"
#include "platform/win_msgbox.h"

namespace controlstest {
namespace {

constexpr ULONG kDriveKeys = WM_USER + 1;

struct BoxCase {
    // Becomes part of the test's name, so it may hold only letters and digits and must be unique
    // within the suite.
    const char* name;
    ULONG style;
    std::vector<USHORT> keys;
    ULONG answer;
};

class MessageBoxWindowTest : public ControlsTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(MessageBoxWindowTest, KeysAnswerTheBox) {
    const BoxCase& c = GetParam();
    // With the screen shown, the call opens a real window and waits in its own loop; the box is
    // then not recorded, as the end of the test checks.
    sim::SetScreenShown(true);
    sim::ClearMessageBoxes();
    HWND driver = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 10, 10, 0);
    HWND box = NULLHANDLE;
    char caption[16] = {};
    // Runs inside the message box's loop and writes to this function's locals by reference. That
    // is why the handler is taken off again before they go out of scope.
    SetHandler(driver, [&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
        if (msg != kDriveKeys) return WinDefWindowProc(hwnd, msg, mp1, mp2);
        box = WinQueryActiveWindow(HWND_DESKTOP);
        WinQueryWindowText(box, sizeof caption, caption);
        for (USHORT vk : c.keys) {
            Key(vk, vk == VK_NEWLINE ? '\r' : 0);
            sim::RunUntilIdle();
        }
        return MRESULT(nullptr);
    });
    // Posted before the call, because WinMessageBox does not return until the box is answered; its
    // loop delivers this message, which then types the keys.
    WinPostMsg(driver, kDriveKeys, nullptr, nullptr);
    EXPECT_EQ(WinMessageBox(HWND_DESKTOP, driver, "Delete the file?", "Dravlen", 0, c.style), c.answer);
    EXPECT_STREQ(caption, "Dravlen");
    EXPECT_FALSE(WinIsWindow(hab, box));
    EXPECT_TRUE(sim::MessageBoxes().empty());
    SetHandler(driver, nullptr);
}

// With No as the default of two buttons, Tab wraps round to Yes. Esc leaves a box without Cancel
// open, so that case needs Enter as well.
INSTANTIATE_TEST_SUITE_P(
    Boxes, MessageBoxWindowTest,
    ::testing::Values(
        BoxCase{"EnterTakesTheDefaultButton", MB_YESNO | MB_DEFBUTTON2 | MB_QUERY, {VK_NEWLINE}, MBID_NO},
        BoxCase{"TabThenEnter", MB_YESNO | MB_DEFBUTTON2, {VK_TAB, VK_NEWLINE}, MBID_YES},
        BoxCase{"EscIsCancel", MB_OKCANCEL | MB_ERROR, {VK_ESC}, MBID_CANCEL},
        BoxCase{"EscWithoutCancelDoesNothing", MB_OK | MB_MOVEABLE, {VK_ESC, VK_NEWLINE}, MBID_OK}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace controlstest
