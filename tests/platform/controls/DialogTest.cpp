// Dialogs: loading templates, WM_INITDLG, the keyboard interface (Enter, Esc, Tab, arrows, mnemonics) run
// through WinDlgBox's modal loop, which keeps dispatching the thread's other windows; bad templates.
#include <string>

#include "ControlsTest.h"
#include "platform/gpi_errors.h"

namespace controlstest {
namespace {

// Tells the driver window to start typing. It lies in the range from WM_USER up, which is left to
// applications.
constexpr ULONG kDriveKeys = WM_USER + 1;

MessageLog* gDialogLog = nullptr;
std::string gNameAtCommand;
// The start value is one that the query does not give: -1 means that no button is checked, and 0
// and up are indexes.
LONG gCheckIndexAtCommand = -2;

// Records what the dialog gets and what its controls hold when a command arrives, then does the default.
MRESULT RecordingDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG || msg == WM_COMMAND || msg == WM_HELP) gDialogLog->Add(hwnd, msg, mp1, mp2);
    // The controls are read now because the dialog is gone by the time WinDlgBox returns. If
    // several commands arrive, the last one's values stay.
    if (msg == WM_COMMAND) {
        char name[16] = {};
        WinQueryWindowText(WinWindowFromID(hwnd, 11), sizeof name, name);
        gNameAtCommand = name;
        gCheckIndexAtCommand =
            LONG(LONGFROMMR(WinSendMsg(WinWindowFromID(hwnd, 20), BM_QUERYCHECKINDEX, nullptr, nullptr)));
    }
    // For a WM_COMMAND the default dismisses the dialog with the command's id, which becomes the
    // result of WinDlgBox.
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

// What a key stands for in a table of key strokes.
struct Stroke {
    // 0 means that ch is typed as a plain character.
    USHORT vk;
    char ch;
};

// One run of the dialog: the keys typed, the result expected from WinDlgBox, and what control 11
// and the radio group of control 20 hold when the command arrives.
struct KeyCase {
    const char* name;
    std::vector<Stroke> strokes;
    ULONG result;
    std::string name11;
    LONG checkIndex;
};

class DialogTest : public ControlsTest {
  protected:
    void SetUp() override {
        ControlsTest::SetUp();
        // Each test has a log of its own, and RecordingDialogProc reaches it through this pointer,
        // which must be set before a dialog is loaded.
        gDialogLog = &dialogLog;
        owner = CreateRecorder(HWND_DESKTOP, 1, 0, 0, 50, 50);
    }
    MessageLog dialogLog;
    HWND owner = NULLHANDLE;
};

TEST_F(DialogTest, LoadDlgSendsInitDlgWithCreationDataAndFirstTabStop) {
    int creation = 7;
    HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, RecordingDialogProc, NULLHANDLE, 300, &creation);
    ASSERT_NE(dialog, NULLHANDLE);
    HWND entry = WinWindowFromID(dialog, 11);
    EXPECT_NE(entry, NULLHANDLE);
    EXPECT_NE(WinWindowFromID(dialog, FID_TITLEBAR), NULLHANDLE);
    // The first parameter is the window that is to get the focus, here the entry field 11, and the
    // second is the caller's creation pointer, passed through unchanged.
    EXPECT_TRUE(
        ExpectSequence(dialogLog, {{WM_INITDLG, kMp1 | kMp2, MPFROMHWND(entry), &creation}}, "WinLoadDlg"));
    EXPECT_FALSE(WinIsWindowVisible(dialog));
    char font[16] = {};
    // The result is the length in bytes: the 7 characters of "10.Helv" and the closing zero make
    // 8. QPF_NOINHERIT makes sure that the value belongs to the control itself and does not come
    // from its owner.
    EXPECT_EQ(WinQueryPresParam(WinWindowFromID(dialog, 10), PP_FONTNAMESIZE, 0, nullptr, sizeof font, font,
                                QPF_NOINHERIT),
              8u);
    EXPECT_STREQ(font, "10.Helv");
    LONG color = 0;
    EXPECT_EQ(WinQueryPresParam(WinWindowFromID(dialog, 10), PP_FOREGROUNDCOLOR, 0, nullptr, sizeof color,
                                &color, QPF_NOINHERIT),
              4u);
    // Blue, since the lowest byte of an RGB value is the blue part.
    EXPECT_EQ(color, 0x0000FF);
    WinDestroyWindow(dialog);
}

TEST_F(DialogTest, AMouseAlignedTemplateCountsItsPositionFromThePointer) {
    sim::MovePointer(300, 200);
    HWND aligned = WinLoadDlg(HWND_DESKTOP, owner, RecordingDialogProc, NULLHANDLE, 303, nullptr);
    HWND plain = WinLoadDlg(HWND_DESKTOP, owner, RecordingDialogProc, NULLHANDLE, 304, nullptr);
    SWP alignedPos{}, plainPos{};
    WinQueryWindowPos(aligned, &alignedPos);
    WinQueryWindowPos(plain, &plainPos);
    // A negative position also shows that the template's coordinates are read as signed numbers.
    EXPECT_LT(plainPos.x, 0);
    // The two dialogs are compared with each other, so no position in pixels is needed: the
    // aligned one is off by exactly the pointer's (300, 200), and its width is the same.
    EXPECT_EQ(alignedPos.x, plainPos.x + 300);
    EXPECT_EQ(alignedPos.y, plainPos.y + 200);
    EXPECT_EQ(alignedPos.cx, plainPos.cx);
    WinDestroyWindow(aligned);
    WinDestroyWindow(plain);
}

// The control gets its data padded, so it reads no further than the template's bytes.
TEST_F(DialogTest, ControlDataShorterThanTheControlsRecordIsReadAsZeros) {
    const HWND dialog = WinLoadDlg(HWND_DESKTOP, owner, RecordingDialogProc, NULLHANDLE, 306, nullptr);
    ASSERT_NE(dialog, NULLHANDLE);
    EXPECT_NE(WinWindowFromID(dialog, 7), NULLHANDLE);
    WinDestroyWindow(dialog);
}

TEST_F(DialogTest, MissingOrDamagedTemplatesGiveNothingWithErrorInformation) {
    EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, owner, RecordingDialogProc, NULLHANDLE, 999, nullptr), NULLHANDLE);
    // The error is read straight after each call, before the next failure can replace it.
    EXPECT_EQ(LastError(), PMERR_RESOURCE_NOT_FOUND);
    EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, owner, RecordingDialogProc, NULLHANDLE, 301, nullptr), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_INV_RESOURCE_FORMAT);
    EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, owner, RecordingDialogProc, NULLHANDLE, 302, nullptr), NULLHANDLE);
    EXPECT_EQ(LastError(), PMERR_INVALID_CLASS);
    EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, owner, RecordingDialogProc, NULLHANDLE, 305, nullptr), NULLHANDLE)
        << "control data shorter than its own length";
    EXPECT_EQ(LastError(), PMERR_INV_RESOURCE_FORMAT);
    // WinDlgBox returns a number and not a window, so its failure shows as DID_ERROR.
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, RecordingDialogProc, NULLHANDLE, 999, nullptr), DID_ERROR);
    // Even the templates that were found but rejected must fail before WM_INITDLG is sent.
    EXPECT_TRUE(ExpectSequence(dialogLog, {}, "no dialog procedure ran"));
}

class DialogKeysTest : public DialogTest, public ::testing::WithParamInterface<KeyCase> {};

// The keys are typed by another window of the thread while the modal loop runs: that window's message is
// dispatched by the loop, and the owner is disabled meanwhile. Input goes to the focus window of the moment
// it is typed, so each key is processed before the next.
TEST_P(DialogKeysTest, ModalLoopRunsTheKeyboardInterface) {
    const KeyCase& c = GetParam();
    HWND driver = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 10, 10, 0);
    bool ownerWasDisabled = false;
    // The handler holds references to locals of this test, so it is taken off again before they go
    // out of scope.
    SetHandler(driver, [&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
        if (msg != kDriveKeys) return WinDefWindowProc(hwnd, msg, mp1, mp2);
        ownerWasDisabled = !WinIsWindowEnabled(owner);
        for (const Stroke& s : c.strokes) {
            s.vk ? Key(s.vk, USHORT(s.ch)) : Type(s.ch);
            // Processes the key inside the handler, nested in the modal loop, so that a Tab has
            // moved the focus before the next key is typed.
            sim::RunUntilIdle();
        }
        return MRESULT(nullptr);
    });
    // WinDlgBox returns only when the dialog is dismissed, so the typing has to be arranged
    // beforehand. A posted message waits in the queue until the modal loop fetches it; a sent one
    // would type before there is a dialog.
    WinPostMsg(driver, kDriveKeys, nullptr, nullptr);
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, RecordingDialogProc, NULLHANDLE, 300, nullptr), c.result);
    EXPECT_TRUE(ownerWasDisabled);
    // The owner must be usable again once the dialog has ended.
    EXPECT_TRUE(WinIsWindowEnabled(owner));
    EXPECT_EQ(gNameAtCommand, c.name11);
    EXPECT_EQ(gCheckIndexAtCommand, c.checkIndex);
    SetHandler(driver, nullptr);
}

// The focus starts in the entry field, and Tab goes on to the radio group, OK, Cancel and Help, so
// three Tabs reach Cancel and one Backtab wraps round to Help. Tab alone checks no radio button,
// which is why the index stays -1 in the case with the text's mnemonic; the right arrow goes from
// index 0 to 1 and checks that one. The mnemonic cases begin with a Tab because the entry field
// would take the letter as text.
INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeysTest,
    ::testing::Values(
        KeyCase{"EnterPressesTheDefaultButton", {{0, 'a'}, {0, 'b'}, {VK_NEWLINE, '\r'}}, DID_OK, "ab", -1},
        KeyCase{"EscIsCancel", {{VK_ESC, 0}}, DID_CANCEL, "", -1},
        KeyCase{"TabToCancelThenEnter",
                {{VK_TAB, 0}, {VK_TAB, 0}, {VK_TAB, 0}, {VK_NEWLINE, '\r'}},
                DID_CANCEL,
                "",
                -1},
        KeyCase{"BacktabWrapsToHelpWhichDoesNotDismiss",
                {{VK_BACKTAB, 0}, {VK_NEWLINE, '\r'}, {VK_ESC, 0}},
                DID_CANCEL,
                "",
                -1},
        KeyCase{"ArrowMovesAndChecksWithinTheRadioGroup",
                {{VK_TAB, 0}, {VK_RIGHT, 0}, {VK_NEWLINE, '\r'}},
                DID_OK,
                "",
                1},
        KeyCase{"MnemonicOfATextFocusesTheFieldAfterIt",
                {{VK_TAB, 0}, {0, 'n'}, {0, 'x'}, {VK_NEWLINE, '\r'}},
                DID_OK,
                "x",
                -1},
        KeyCase{
            "MnemonicOfARadioButtonChecksIt", {{VK_TAB, 0}, {0, 'l'}, {VK_NEWLINE, '\r'}}, DID_OK, "", 0}),
    [](const ::testing::TestParamInfo<KeyCase>& info) { return std::string(info.param.name); });

TEST_F(DialogTest, HelpButtonSendsHelpToTheDialogWithoutEndingIt) {
    HWND driver = CreateRecorder(HWND_DESKTOP, 2, 0, 0, 10, 10, 0);
    SetHandler(driver, [&](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
        if (msg != kDriveKeys) return WinDefWindowProc(hwnd, msg, mp1, mp2);
        // Leaves the entry field, where the h would be typed as text instead of pressing the Help
        // button.
        Key(VK_TAB);
        sim::RunUntilIdle();
        Type('h');
        sim::RunUntilIdle();
        // Nothing needs to be processed here: the modal loop handles Esc once this handler
        // returns.
        Key(VK_ESC);
        return MRESULT(nullptr);
    });
    WinPostMsg(driver, kDriveKeys, nullptr, nullptr);
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, RecordingDialogProc, NULLHANDLE, 300, nullptr), DID_CANCEL);
    // FALSE says that the button was pressed from the keyboard. The cancel command after it shows
    // that the dialog was still running when Help had been asked for.
    EXPECT_TRUE(
        ExpectSequence(dialogLog,
                       {{WM_INITDLG},
                        {WM_HELP, kMp1 | kMp2, MPFROMSHORT(3), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE)},
                        {WM_COMMAND, kMp1, MPFROMSHORT(DID_CANCEL)}},
                       "Tab, h for Help, Esc"));
    SetHandler(driver, nullptr);
}

TEST_F(DialogTest, DismissDuringInitDlgEndsTheLoopAtOnce) {
    auto proc = [](HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) -> MRESULT {
        // The dialog is dismissed before its loop has begun. No key is typed in this test, so the
        // loop must notice the dismissal by itself or it would wait forever; the 77 must come back
        // as the result.
        if (msg == WM_INITDLG) WinDismissDlg(hwnd, 77);
        return WinDefDlgProc(hwnd, msg, mp1, mp2);
    };
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, proc, NULLHANDLE, 300, nullptr), 77u);
}

}  // namespace
}  // namespace controlstest
