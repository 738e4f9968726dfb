// Error information, bad arguments, system values and colours.
#include <cstring>

#include "WinTest.h"

namespace wintest {
namespace {

// Checks how failing calls report their errors, and how system values, colours and alarms can be
// queried and changed. A failing call leaves an error behind, which the tests fetch through
// LastError, WinGetLastError or WinGetErrorInfo. Since WinGetLastError takes the error away, a
// check has to follow its call directly. WinGetErrorInfo instead returns a block with the message
// text, which the caller frees.
class ErrorTest : public WinTest {};

constexpr HWND kStale = 0x00050005;  // a slot that was never used, with a generation

TEST_F(ErrorTest, BadHandlesAndBuffersFailWithErrorInformation) {
    char buffer[8];
    QMSG q{};
    SWP swp;
    RECTL rcl;
    // One bad call: fails performs it and returns true when the call gave its own failure value,
    // which is FALSE, 0, a null result or NULLHANDLE depending on the function. error is the code
    // expected afterwards.
    struct Case {
        const char* call;
        std::function<bool()> fails;
        ULONG error;
    };
    // The rows that capture by reference write to the buffers above or reuse q, so the table must
    // not outlive this test.
    const Case cases[] = {
        {"WinPostMsg", [] { return !WinPostMsg(kStale, WM_USER, nullptr, nullptr); }, PMERR_INVALID_HWND},
        {"WinSendMsg", [] { return WinSendMsg(kStale, WM_USER, nullptr, nullptr) == nullptr; },
         PMERR_INVALID_HWND},
        {"WinDestroyWindow", [] { return !WinDestroyWindow(kStale); }, PMERR_INVALID_HWND},
        {"WinDestroyWindow desktop", [] { return !WinDestroyWindow(HWND_DESKTOP); }, PMERR_INVALID_HWND},
        {"WinSetWindowPos", [] { return !WinSetWindowPos(kStale, HWND_TOP, 0, 0, 0, 0, SWP_SHOW); },
         PMERR_INVALID_HWND},
        {"WinQueryWindowPos", [&] { return !WinQueryWindowPos(kStale, &swp); }, PMERR_INVALID_HWND},
        {"WinQueryWindowRect null", [] { return !WinQueryWindowRect(HWND_DESKTOP, nullptr); },
         PMERR_INVALID_PARAMETERS},
        {"WinQueryWindowRect", [&] { return !WinQueryWindowRect(kStale, &rcl); }, PMERR_INVALID_HWND},
        {"WinQueryClassName null", [] { return WinQueryClassName(HWND_DESKTOP, 8, nullptr) == 0; },
         PMERR_INVALID_PARAMETERS},
        {"WinQueryWindowText", [&] { return WinQueryWindowText(kStale, 8, buffer) == 0; },
         PMERR_INVALID_HWND},
        {"WinSetWindowText", [] { return !WinSetWindowText(kStale, "x"); }, PMERR_INVALID_HWND},
        {"WinQueryWindowULong", [] { return WinQueryWindowULong(kStale, QWL_STYLE) == 0; },
         PMERR_INVALID_HWND},
        {"WinGetMsg null", [] { return !WinGetMsg(0, nullptr, NULLHANDLE, 0, 0); }, PMERR_INVALID_PARAMETERS},
        {"WinPeekMsg flag", [&] { return !WinPeekMsg(0, &q, NULLHANDLE, 0, 0, 7); }, PMERR_INVALID_FLAG},
        {"WinDispatchMsg stale",
         [&] {
             // q is zeroed apart from this handle, so the stale window is what makes the dispatch
             // fail.
             q.hwnd = kStale;
             return WinDispatchMsg(0, &q) == nullptr;
         },
         PMERR_INVALID_HWND},
        {"WinCreateWindow class", [] { return CreateRecorder(kStale, 1, 0, 0, 0, 0) == NULLHANDLE; },
         PMERR_INVALID_HWND},
        {"WinCreateWindow unknown class",
         [] {
             return WinCreateWindow(HWND_DESKTOP, "Nope", "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 0, nullptr,
                                    nullptr) == NULLHANDLE;
         },
         PMERR_INVALID_CLASS},
        {"WinRegisterClass no name", [] { return !WinRegisterClass(0, "", &WinDefWindowProc, 0, 0); },
         PMERR_INVALID_STRING_PARM},
        {"WinStartTimer stale", [] { return WinStartTimer(0, kStale, 1, 10) == 0; }, PMERR_INVALID_HWND},
        {"WinSetFocus stale", [] { return !WinSetFocus(HWND_DESKTOP, kStale); }, PMERR_INVALID_HWND},
        {"WinSetCapture stale", [] { return !WinSetCapture(HWND_DESKTOP, kStale); }, PMERR_INVALID_HWND},
        {"WinGetKeyState range", [] { return WinGetKeyState(HWND_DESKTOP, 0x1000) == 0; },
         PMERR_PARAMETER_OUT_OF_RANGE},
        {"WinQuerySysValue range", [] { return WinQuerySysValue(HWND_DESKTOP, -1) == 0; },
         PMERR_INVALID_SYSVALUE},
        {"WinQuerySysColor range", [] { return WinQuerySysColor(HWND_DESKTOP, 5, 0) == 0; },
         PMERR_INVALID_SYSCOLOR},
        {"WinAlarm kind", [] { return !WinAlarm(HWND_DESKTOP, 9); }, PMERR_PARAMETER_OUT_OF_RANGE},
        {"WinBeginEnumWindows", [] { return WinBeginEnumWindows(kStale) == NULLHANDLE; }, PMERR_INVALID_HWND},
        {"WinDestroyMsgQueue", [] { return !WinDestroyMsgQueue(0xBAD); }, PMERR_INVALID_HMQ},
    };
    // A row's call has to run before LastError, which reads what that call left. EXPECT instead of
    // ASSERT lets the remaining rows run after a failure, and the call's name tells them apart in
    // the output.
    for (const auto& c : cases) {
        EXPECT_TRUE(c.fails()) << c.call;
        EXPECT_EQ(LastError(), c.error) << c.call;
    }
}

TEST_F(ErrorTest, LastErrorIsTakenOnce) {
    WinPostMsg(kStale, WM_USER, nullptr, nullptr);
    // The error id carries the severity in its high word and the code in its low word, so the bare
    // PMERR value would not match.
    EXPECT_EQ(WinGetLastError(hab), MAKEERRORID(SEVERITY_ERROR, PMERR_INVALID_HWND));
    // The first query cleared the error, so the second finds 0.
    EXPECT_EQ(WinGetLastError(hab), 0u);
}

TEST_F(ErrorTest, ErrorInfoBlockHoldsTheMessageTextAtItsOffsetTable) {
    EXPECT_EQ(WinGetErrorInfo(hab), nullptr) << "no error yet";
    WinPostMsg(kStale, WM_USER, nullptr, nullptr);
    PERRINFO info = WinGetErrorInfo(hab);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->idError, MAKEERRORID(SEVERITY_ERROR, PMERR_INVALID_HWND));
    // The text is reached in two steps, both counted in bytes from the start of the block:
    // offaoffszMsg leads to a table of USHORT offsets, and the table's first entry leads to the
    // string. memcpy reads that entry without assuming its alignment.
    const auto* block = reinterpret_cast<const char*>(info);
    USHORT textOffset;
    std::memcpy(&textOffset, block + info->offaoffszMsg, sizeof textOffset);
    EXPECT_STREQ(block + textOffset, "An invalid window handle was specified.");
    EXPECT_TRUE(WinFreeErrorInfo(info));
}

TEST_F(ErrorTest, SetErrorInfoWithDosErrorUsesTheControlProgramText) {
    // 126 is passed twice: as the code within the id, and as the extra value that SEI_DOSERROR
    // announces. The expected text shows it padded to four digits, SYS0126.
    const ERRORID id = MAKEERRORID(SEVERITY_ERROR, 126);
    // The extra value is a variable argument, so the cast fixes the type that the callee will
    // read. On success the id itself is returned.
    EXPECT_EQ(WinSetErrorInfo(id, SEI_DOSERROR, APIRET(126)), id);
    PERRINFO info = WinGetErrorInfo(hab);
    ASSERT_NE(info, nullptr);
    USHORT textOffset;
    // The same two offsets are followed as in the previous test, from the start of the block to
    // the table and on to the string.
    std::memcpy(&textOffset, reinterpret_cast<const char*>(info) + info->offaoffszMsg, sizeof textOffset);
    EXPECT_STREQ(reinterpret_cast<const char*>(info) + textOffset,
                 "SYS0126: The specified module could not be found.");
    WinFreeErrorInfo(info);
}

TEST_F(ErrorTest, SystemValuesAndColours) {
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN), 1024);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN), 768);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXICON), 32);
    EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, SV_CXBORDER), 1);
    EXPECT_GT(WinQuerySysValue(HWND_DESKTOP, SV_CXHSCROLLARROW), 0);
    // Changing the screen width must also resize the desktop window: its right edge, 1024 wide
    // before, becomes 1280.
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CXSCREEN, 1280));
    RECTL desktop;
    WinQueryWindowRect(HWND_DESKTOP, &desktop);
    EXPECT_EQ(desktop.xRight, 1280);
    for (const LONG clr : {SYSCLR_WINDOWFRAME, SYSCLR_ENTRYFIELD, SYSCLR_OUTPUTTEXT, SYSCLR_FIELDBACKGROUND,
                           SYSCLR_WINDOWSTATICTEXT}) {
        // The mask keeps what lies above the 24 RGB bits. A colour index or a negative failure
        // value such as -1 leaves bits there and fails the check.
        EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, clr, 0) & ~0xFFFFFF, 0) << clr;
    }
    const LONG red = 0xFF0000;
    // Sets one entry starting at SYSCLR_ENTRYFIELD, with its colour read from the array that red
    // serves as.
    ASSERT_TRUE(WinSetSysColors(HWND_DESKTOP, 0, 0, SYSCLR_ENTRYFIELD, 1, &red));
    EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, SYSCLR_ENTRYFIELD, 0), red);
}

TEST_F(ErrorTest, AlarmsAreCounted) {
    // The check is relative to this count, so alarms raised earlier do not matter.
    const ULONG before = platform::sim::AlarmCount(WA_WARNING);
    ASSERT_TRUE(WinAlarm(HWND_DESKTOP, WA_WARNING));
    EXPECT_EQ(platform::sim::AlarmCount(WA_WARNING), before + 1);
}

}  // namespace
}  // namespace wintest
