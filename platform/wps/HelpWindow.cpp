// wpDisplayHelp and the help window: a frame titled with the panel's title whose client draws the
// panel's text, line by line, broken at words, and its links, which open desktop objects when clicked.
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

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
constexpr LONG kLinkColor = CLR_BLUE;

// A link as last drawn: where it is in the client and the title of the object it opens.
struct LinkArea {
    RECTL area;
    std::string title;
};

struct HelpWindowState {
    HWND frame = NULLHANDLE;
    ULONG panel = 0;
    HelpPanel shown;
    std::vector<LinkArea> links;
};

HelpWindowState& State() {
    static HelpWindowState state;
    return state;
}

LONG LineHeight(HPS hps) {
    RECTL extent{0, 0, kWidth, kHeight};
    WinDrawText(hps, 1, "X", &extent, 0, 0, DT_QUERYEXTENT);
    return extent.yTop - extent.yBottom;
}

// Draws one line of the panel, broken at words over as many lines of the window as it needs.
void DrawParagraph(HPS hps, std::string_view text, RECTL& line, LONG lineHeight) {
    std::size_t at = 0;
    do {
        const LONG used = text.empty() ? 0
                                       : WinDrawText(hps, LONG(text.size() - at), text.data() + at, &line,
                                                     CLR_BLACK, CLR_WHITE, DT_LEFT | DT_TOP | DT_WORDBREAK);
        line.yTop -= lineHeight;
        at += used > 0 ? std::size_t(used) : 1;
    } while (at < text.size() && line.yTop > line.yBottom);
}

// Draws a link, underlined in the link colour, and remembers where it is.
void DrawLink(HPS hps, std::string_view title, RECTL& line, LONG lineHeight) {
    RECTL extent = line;
    WinDrawText(hps, LONG(title.size()), title.data(), &extent, 0, 0, DT_LEFT | DT_TOP | DT_QUERYEXTENT);
    WinDrawText(hps, LONG(title.size()), title.data(), &line, kLinkColor, CLR_WHITE, DT_LEFT | DT_TOP);
    const RECTL underline{extent.xLeft, extent.yBottom, extent.xRight, extent.yBottom + 1};
    WinFillRect(hps, &underline, kLinkColor);
    State().links.push_back(LinkArea{extent, std::string(title)});
    line.yTop -= lineHeight;
}

void PaintText(HWND hwnd) {
    RECTL area{};
    HPS hps = WinBeginPaint(hwnd, NULLHANDLE, nullptr);
    WinQueryWindowRect(hwnd, &area);
    WinFillRect(hps, &area, CLR_WHITE);
    RECTL line{area.xLeft + kMargin, area.yBottom, area.xRight - kMargin, area.yTop - kMargin};
    const LONG lineHeight = LineHeight(hps);
    HelpWindowState& state = State();
    state.links.clear();
    std::stringstream lines(state.shown.text);
    std::size_t index = 0;
    for (std::string text; std::getline(lines, text) && line.yTop > line.yBottom; ++index) {
        if (state.shown.linkLines.contains(index)) {
            DrawLink(hps, text, line, lineHeight);
        } else {
            DrawParagraph(hps, text, line, lineHeight);
        }
    }
    WinEndPaint(hps);
}

// Opens the desktop's object with the title, as a double click on its icon would.
void OpenObjectTitled(const std::string& title) {
    for (ObjectInstance* object : ObjectStore::Get().Objects()) {
        if (object->title == title) {
            wpOpen(object, NULLHANDLE, OPEN_DEFAULT, 0);
            return;
        }
    }
}

void FollowLinkAt(POINTL at) {
    for (const LinkArea& link : State().links) {
        const RECTL& r = link.area;
        if (at.x >= r.xLeft && at.x < r.xRight && at.y >= r.yBottom && at.y < r.yTop) {
            // Opening the object may repaint this window, which remakes the list of links.
            const std::string title = link.title;
            OpenObjectTitled(title);
            return;
        }
    }
}

MRESULT HelpClientProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_PAINT:
            PaintText(hwnd);
            return 0;
        case WM_BUTTON1DOWN:
            FollowLinkAt(POINTL{SHORT(SHORT1FROMMP(mp1)), SHORT(SHORT2FROMMP(mp1))});
            return MRFROMLONG(TRUE);
        case WM_CLOSE:
            // The help window closes alone; the thread it runs on goes on.
            WinDestroyWindow(State().frame);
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
    state.shown = panel->second;
    WinSetWindowText(state.frame, panel->second.title.c_str());
    WinInvalidateRect(WinWindowFromID(state.frame, FID_CLIENT), nullptr, FALSE);
    WinSetWindowPos(state.frame, HWND_TOP, 0, 0, 0, 0, SWP_SHOW | SWP_ZORDER | SWP_ACTIVATE);
    return TRUE;
}
