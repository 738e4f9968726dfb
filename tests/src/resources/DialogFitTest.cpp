// Every dialog template of DRAVLEN in both builds, loaded at the platform's metrics: no control lies under
// the title bar, and every text fits the room its control gives it (all lines of a word-broken text).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>

#include "platform/dos_module.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_frame.h"
#include "resources/dialog.h"

namespace {

// The resources of the two builds (their About pages differ).
const char* const kModules[] = {"dravlenresourcemodule", "dravlenresourcemodule2x"};

const ULONG kDialogIds[] = {IDD_CYCLE, IDD_IGNORE_PAGE,   IDD_GCP_PAGE,       IDD_SETTINGS,  IDD_TEXT_PAGE,
                            IDD_COLOR, IDD_LOCATION_PAGE, IDD_INDICATOR_PAGE, IDD_KEYS_PAGE, IDD_ABOUT_PAGE};

// Frame controls have ids from 0x8000 up.
constexpr ULONG kFirstFrameId = 0x8000;

RECTL RectInParent(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return RECTL{swp.x, swp.y, swp.x + swp.cx, swp.y + swp.cy};
}

std::string ClassOf(HWND hwnd) {
    char name[32] = "";
    WinQueryClassName(hwnd, sizeof name, name);
    return name;
}

std::string TextOf(HWND hwnd) {
    char text[256] = "";
    WinQueryWindowText(hwnd, sizeof text, text);
    return text;
}

// Where a control draws its text, in its own coordinates, and how; an empty rectangle for a control whose
// text is not a label (entry fields, lists and the rest). A group box's label stands on its top edge, so
// only its width counts.
struct TextRoom {
    RECTL rect{0, 0, 0, 0};
    ULONG flags = 0;
    bool heightCounts = true;
};

TextRoom RoomOf(HWND control) {
    RECTL rc{};
    WinQueryWindowRect(control, &rc);
    const ULONG style = WinQueryWindowULong(control, QWL_STYLE);
    const std::string cls = ClassOf(control);
    if (cls == WC_STATIC && (style & SS_KINDMASK) == SS_TEXT) return {rc, style & DT_WORDBREAK};
    if (cls == WC_STATIC && (style & SS_KINDMASK) == SS_GROUPBOX)
        return {{rc.xLeft + 8, rc.yBottom, rc.xRight - 8, rc.yTop}, 0, false};
    if (cls != WC_BUTTON || (style & (BS_ICON | BS_MINIICON))) return {};
    if ((style & BS_PRIMARYSTYLES) != BS_PUSHBUTTON) return {{rc.xLeft + 14, rc.yBottom, rc.xRight, rc.yTop}};
    const LONG edge = (style & BS_DEFAULT) ? 3 : 2;
    return {{rc.xLeft + edge, rc.yBottom + edge, rc.xRight - edge, rc.yTop - edge}};
}

// Lays `text` out in `room` as the control would (line after line when it breaks words) and says what does
// not fit, or "" when all of it does.
std::string Misfit(HPS hps, const std::string& text, const TextRoom& room) {
    const LONG width = room.rect.xRight - room.rect.xLeft;
    const LONG height = room.rect.yTop - room.rect.yBottom;
    LONG used = 0;
    for (size_t done = 0; done < text.size();) {
        RECTL line = room.rect;
        const LONG taken = WinDrawText(hps, LONG(text.size() - done), text.c_str() + done, &line, 0, 0,
                                       DT_QUERYEXTENT | DT_MNEMONIC | room.flags);
        const LONG lineWidth = line.xRight - line.xLeft;
        if (lineWidth > width) {
            return "a line " + std::to_string(lineWidth) + " pixels wide in " + std::to_string(width);
        }
        used += line.yTop - line.yBottom;
        if (taken <= 0 || !(room.flags & DT_WORDBREAK)) break;
        done += size_t(taken);
    }
    if (room.heightCounts && used > height) {
        return std::to_string(used) + " pixels of lines in " + std::to_string(height);
    }
    return "";
}

// A template: the module of one build and a dialog id.
using Template = std::tuple<const char*, ULONG>;

class DialogFitTest : public ::testing::TestWithParam<Template> {
  protected:
    void SetUp() override {
        hab = WinInitialize(0);
        hmq = WinCreateMsgQueue(hab, 0);
        char failed[64] = "";
        ASSERT_EQ(DosLoadModule(failed, sizeof failed, std::get<0>(GetParam()), &hmod), NO_ERROR) << failed;
        dialog = WinLoadDlg(HWND_DESKTOP, NULLHANDLE, WinDefDlgProc, hmod, std::get<1>(GetParam()), nullptr);
        ASSERT_NE(dialog, NULLHANDLE);
    }
    void TearDown() override {
        WinDestroyWindow(dialog);
        DosFreeModule(hmod);
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }

    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
    HMODULE hmod = NULLHANDLE;
    HWND dialog = NULLHANDLE;
};

class TitledDialogFitTest : public DialogFitTest {};

TEST_P(TitledDialogFitTest, NoControlLiesUnderTheTitleBar) {
    const HWND title = WinWindowFromID(dialog, FID_TITLEBAR);
    ASSERT_NE(title, NULLHANDLE);
    const LONG titleBottom = RectInParent(title).yBottom;
    for (HWND child = WinQueryWindow(dialog, QW_TOP); child; child = WinQueryWindow(child, QW_NEXT)) {
        const ULONG id = WinQueryWindowUShort(child, QWS_ID);
        if (id >= kFirstFrameId) continue;
        EXPECT_LE(RectInParent(child).yTop, titleBottom)
            << "control " << id << " \"" << TextOf(child) << "\"";
    }
}

// A run of dots after a label ("~Forward.........") leads the eye to the control beside it and is meant to
// run out at the control's edge; the label before it must fit.
std::string WithoutLeader(std::string text) {
    const size_t end = text.find_last_not_of('.');
    if (end != std::string::npos && text.size() - end - 1 > 3) text.erase(end + 1);
    return text;
}

TEST_P(DialogFitTest, EveryTextFitsItsControl) {
    for (HWND child = WinQueryWindow(dialog, QW_TOP); child; child = WinQueryWindow(child, QW_NEXT)) {
        const std::string text = WithoutLeader(TextOf(child));
        const TextRoom room = RoomOf(child);
        if (text.empty() || room.rect.xRight <= room.rect.xLeft) continue;
        const HPS hps = WinGetPS(child);
        EXPECT_EQ(Misfit(hps, text, room), "") << "\"" << text << "\"";
        WinReleasePS(hps);
    }
}

std::string TemplateName(const ::testing::TestParamInfo<Template>& info) {
    return std::string(std::get<0>(info.param)) + "_Dialog" + std::to_string(std::get<1>(info.param));
}

INSTANTIATE_TEST_SUITE_P(EveryTemplate, DialogFitTest,
                         ::testing::Combine(::testing::ValuesIn(kModules), ::testing::ValuesIn(kDialogIds)),
                         TemplateName);
INSTANTIATE_TEST_SUITE_P(TitledTemplates, TitledDialogFitTest,
                         ::testing::Combine(::testing::ValuesIn(kModules),
                                            ::testing::Values(IDD_SETTINGS, IDD_COLOR)),
                         TemplateName);

}  // namespace
