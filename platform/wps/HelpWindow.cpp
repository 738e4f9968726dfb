// wpDisplayHelp and the help window: a frame titled with the panel's title whose client draws the
// panel's text, line by line, broken at words.
#include <string>

#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_frame.h"
#include "platform/wps_desktop.h"
#include "wps/HelpLibrary.h"
#include "wps/ObjectStore.h"

namespace platform::wps {
namespace {

constexpr char kHelpClientClass[] = "WPHelpPanel";
constexpr LONG kMargin = 8;
constexpr LONG kWidth = 480;
constexpr LONG kHeight = 320;

struct HelpWindowState {
    HWND frame = NULLHANDLE;
    ULONG panel = 0;
    std::string text;
};

HelpWindowState& State() {
    static HelpWindowState state;
    return state;
}

void PaintText(HWND hwnd) {
    RECTL area{};
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    WinQueryWindowRect(hwnd, &area);
    WinFillRect(hps, &area, CLR_WHITE);
    RECTL line{area.xLeft + kMargin, area.yBottom, area.xRight - kMargin, area.yTop - kMargin};
    const std::string& text = State().text;
    for (std::size_t at = 0; at < text.size() && line.yTop > line.yBottom;) {
        RECTL extent = line;
        const LONG used = WinDrawText(hps, LONG(text.size() - at), text.c_str() + at, &line, CLR_BLACK,
                                      CLR_WHITE, DT_LEFT | DT_TOP | DT_WORDBREAK);
        WinDrawText(hps, 1, "X", &extent, 0, 0, DT_QUERYEXTENT);
        line.yTop -= extent.yTop - extent.yBottom;
        at += used > 0 ? used : 1;
    }
    WinEndPaint(hps);
}

MRESULT HelpClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_PAINT:
            PaintText(hwnd);
            return 0;
        case WM_DESTROY:
            State().frame = NULLHANDLE;
            return 0;
        default:
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

HWND CreateHelpFrame() {
    const HAB hab = WinQueryAnchorBlock(HWND_DESKTOP);
    WinRegisterClass(hab, kHelpClientClass, HelpClientProc, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER;
    HWND client = NULLHANDLE;
    const HWND frame =
        WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kHelpClientClass, "", 0, NULLHANDLE, 0, &client);
    if (frame) WinSetWindowPos(frame, HWND_TOP, kMargin, kMargin, kWidth, kHeight, SWP_MOVE | SWP_SIZE);
    return frame;
}

}  // namespace

HWND HelpWindow() {
    return State().frame;
}

ULONG HelpWindowPanel() {
    return State().frame ? State().panel : 0;
}

}  // namespace platform::wps

BOOL wpDisplayHelp(WPObject* somSelf, ULONG HelpPanelId, PCSZ HelpLibrary) {
    using namespace platform::wps;
    ObjectInstance* object = ObjectStore::Get().Find(somSelf);
    if (!object) return FALSE;
    const auto library = LoadHelpLibrary(HelpLibrary ? HelpLibrary : "");
    const auto panel = library ? library->find(HelpPanelId) : HelpLibrary::const_iterator{};
    if (!library || panel == library->end()) return Fail(object, WPERR_HELP_NOT_FOUND);
    HelpWindowState& state = State();
    if (!state.frame) state.frame = CreateHelpFrame();
    if (!state.frame) return Fail(object, WPERR_NOT_ENOUGH_MEMORY);
    state.panel = HelpPanelId;
    state.text = panel->second.text;
    WinSetWindowText(state.frame, panel->second.title.c_str());
    WinInvalidateRect(WinWindowFromID(state.frame, FID_CLIENT), nullptr, FALSE);
    WinSetWindowPos(state.frame, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
    return TRUE;
}
