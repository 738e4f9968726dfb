#include "controls/settings/FontDialogWindow.h"

#include <strings.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "controls/Dialog.h"
#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_frame.h"
#include "platform/win_listbox.h"
#include "platform/win_presparams.h"

namespace platform::controls {
namespace {

constexpr USHORT kFamilyList = 100;
constexpr USHORT kSizeList = 101;
constexpr USHORT kFirstStyle = 110;
constexpr USHORT kSample = 120;

constexpr LONG kMargin = 10;
constexpr LONG kClientWidth = 440;
constexpr LONG kClientHeight = 300;
constexpr LONG kButtonWidth = 70;
constexpr LONG kButtonHeight = 24;
constexpr LONG kLabelHeight = 16;
constexpr LONG kListBottom = 124;
constexpr LONG kListHeight = 146;
constexpr LONG kFamilyWidth = 210;
constexpr LONG kSizeWidth = 60;
constexpr LONG kStyleHeight = 22;

constexpr char kDefaultSample[] = "abcdABCD";

struct StyleBox {
    ULONG bit;
    const char* label;
    const char* fontWord;  // as a font string names the style
};
// In the order a font string names them.
constexpr StyleBox kStyles[] = {{FATTR_SEL_ITALIC, "~Italic", "Italic"},
                                {FATTR_SEL_UNDERSCORE, "~Underscore", "Underscore"},
                                {FATTR_SEL_BOLD, "~Bold", "Bold"},
                                {FATTR_SEL_STRIKEOUT, "S~trikeout", "Strikeout"},
                                {FATTR_SEL_OUTLINE, "~Outline", "Outline"}};

// What the dialog works from while it runs; its window keeps a pointer to it in QWL_USER.
struct DialogData {
    const sim::FontDialogRecord* request;
};

struct Placement {
    HWND dialog;
    LONG left, bottom;  // of the client area, in the dialog's coordinates
};

HWND Child(const Placement& at, PCSZ cls, PCSZ text, ULONG style, LONG x, LONG y, LONG cx, LONG cy,
           ULONG id) {
    return AddDialogItem(at.dialog, cls, text, style, at.left + x, at.bottom + y, cx, cy, id);
}

SHORT Selection(HWND list) {
    return static_cast<SHORT>(
        SHORT1FROMMR(WinSendMsg(list, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), nullptr)));
}

std::string ItemText(HWND list, SHORT index) {
    const SHORT length = static_cast<SHORT>(
        SHORT1FROMMR(WinSendMsg(list, LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(index), nullptr)));
    std::string text(static_cast<size_t>(std::max<SHORT>(length, 0)) + 1, '\0');
    WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(index, static_cast<USHORT>(text.size())),
               MPFROMP(text.data()));
    text.resize(std::strlen(text.c_str()));
    return text;
}

// Selects `index` and shows it at the top of the list, or as near the top as the list allows.
void SelectShown(HWND list, SHORT index) {
    if (index < 0) return;
    WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(index), MPFROMLONG(TRUE));
    WinSendMsg(list, LM_SETTOPINDEX, MPFROMSHORT(index), nullptr);
}

void FillFamilies(HWND list, const sim::FontDialogRecord& request) {
    SHORT start = LIT_NONE;
    for (const std::string& family : request.families) {
        const SHORT index = static_cast<SHORT>(
            SHORT1FROMMR(WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(family.c_str()))));
        if (strcasecmp(family.c_str(), request.family.c_str()) == 0) start = index;
    }
    SelectShown(list, start);
}

// The offered sizes, and the starting size among them when it is not one of them.
void FillSizes(HWND list, const sim::FontDialogRecord& request) {
    std::vector<LONG> sizes = request.sizes;
    if (request.pointSize > 0 && std::find(sizes.begin(), sizes.end(), request.pointSize) == sizes.end()) {
        sizes.insert(std::upper_bound(sizes.begin(), sizes.end(), request.pointSize), request.pointSize);
    }
    SHORT start = LIT_NONE;
    for (LONG size : sizes) {
        const std::string text = std::to_string(size);
        const SHORT index = static_cast<SHORT>(
            SHORT1FROMMR(WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(text.c_str()))));
        if (size == request.pointSize) start = index;
    }
    SelectShown(list, start);
}

sim::FontDialogAnswer CurrentChoice(HWND dialog, const sim::FontDialogRecord& request) {
    sim::FontDialogAnswer choice{DID_OK, request.family, request.pointSize, 0};
    HWND families = WinWindowFromID(dialog, kFamilyList);
    if (SHORT index = Selection(families); index >= 0) choice.family = ItemText(families, index);
    HWND sizes = WinWindowFromID(dialog, kSizeList);
    if (SHORT index = Selection(sizes); index >= 0) choice.pointSize = std::stol(ItemText(sizes, index));
    for (size_t i = 0; i < std::size(kStyles); ++i) {
        HWND box = WinWindowFromID(dialog, static_cast<ULONG>(kFirstStyle + i));
        if (SHORT1FROMMR(WinSendMsg(box, BM_QUERYCHECK, nullptr, nullptr))) choice.style |= kStyles[i].bit;
    }
    return choice;
}

// The sample shows the choice through its font presentation parameter, e.g. "12.Tms Rmn.Italic.Bold".
void ShowSample(HWND dialog, const sim::FontDialogRecord& request) {
    const sim::FontDialogAnswer choice = CurrentChoice(dialog, request);
    std::string font = std::to_string(choice.pointSize > 0 ? choice.pointSize : 10) + "." + choice.family;
    for (const StyleBox& style : kStyles) {
        if (choice.style & style.bit) font += std::string(".") + style.fontWord;
    }
    WinSetPresParam(WinWindowFromID(dialog, kSample), PP_FONTNAMESIZE, static_cast<ULONG>(font.size() + 1),
                    font.data());
}

bool IsList(USHORT id) {
    return id == kFamilyList || id == kSizeList;
}

// Enter in either list is OK; every other change of a control shows the sample anew.
MRESULT FontDialogProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    auto* data = static_cast<DialogData*>(WinQueryWindowPtr(hwnd, QWL_USER));
    switch (msg) {
        case WM_CONTROL:
            if (IsList(SHORT1FROMMP(mp1)) && SHORT2FROMMP(mp1) == LN_ENTER) {
                WinDismissDlg(hwnd, DID_OK);
            } else if (data) {
                ShowSample(hwnd, *data->request);
            }
            return nullptr;
        case WM_COMMAND:
            if (SHORT1FROMMP(mp1) == DID_OK || SHORT1FROMMP(mp1) == DID_CANCEL)
                WinDismissDlg(hwnd, SHORT1FROMMP(mp1));
            return nullptr;
        default:
            return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}

// Centred on the owner with FNTS_CENTER (on the screen when there is no owner), else at the record's x and
// y; kept on the screen.
POINTL Position(const FONTDLG& dlg, HWND owner, LONG cx, LONG cy) {
    const LONG screenX = WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN);
    const LONG screenY = WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN);
    POINTL at{dlg.x, dlg.y};
    if (dlg.fl & FNTS_CENTER) {
        RECTL around{0, 0, screenX, screenY};
        if (owner && WinIsWindow(NULLHANDLE, owner)) {
            WinQueryWindowRect(owner, &around);
            WinMapWindowPoints(owner, HWND_DESKTOP, reinterpret_cast<PPOINTL>(&around), 2);
        }
        at = POINTL{(around.xLeft + around.xRight - cx) / 2, (around.yBottom + around.yTop - cy) / 2};
    }
    return POINTL{std::clamp<LONG>(at.x, 0, std::max<LONG>(0, screenX - cx)),
                  std::clamp<LONG>(at.y, 0, std::max<LONG>(0, screenY - cy))};
}

constexpr LONG kSizeX = 2 * kMargin + kFamilyWidth;
constexpr LONG kStyleX = kSizeX + kSizeWidth + kMargin;
constexpr LONG kStyleWidth = kClientWidth - kStyleX - kMargin;
constexpr LONG kSampleBottom = 2 * kMargin + kButtonHeight;

// Each list after its label, so that the label's mnemonic moves the focus to it.
void CreateLists(const Placement& at, const sim::FontDialogRecord& request) {
    const LONG labelY = kListBottom + kListHeight + 2;
    const ULONG label = SS_TEXT | DT_LEFT | DT_MNEMONIC;
    Child(at, WC_STATIC, "~Name:", label, kMargin, labelY, kFamilyWidth, kLabelHeight, 0);
    FillFamilies(Child(at, WC_LISTBOX, "", WS_TABSTOP | WS_GROUP, kMargin, kListBottom, kFamilyWidth,
                       kListHeight, kFamilyList),
                 request);
    Child(at, WC_STATIC, "~Size:", label, kSizeX, labelY, kSizeWidth, kLabelHeight, 0);
    FillSizes(Child(at, WC_LISTBOX, "", WS_TABSTOP | WS_GROUP, kSizeX, kListBottom, kSizeWidth, kListHeight,
                    kSizeList),
              request);
}

// Group boxes come after what they hold, below it, so that clicks reach the controls inside.
void CreateStyleBoxes(const Placement& at, const sim::FontDialogRecord& request) {
    LONG y = kListBottom + kListHeight - kStyleHeight - 4;
    for (size_t i = 0; i < std::size(kStyles); ++i, y -= kStyleHeight) {
        HWND box =
            Child(at, WC_BUTTON, kStyles[i].label, BS_AUTOCHECKBOX | WS_TABSTOP | (i == 0 ? WS_GROUP : 0),
                  kStyleX + kMargin, y, kStyleWidth - 2 * kMargin, kStyleHeight, kFirstStyle + i);
        WinSendMsg(box, BM_SETCHECK, MPFROMSHORT((request.selection & kStyles[i].bit) != 0), nullptr);
    }
    Child(at, WC_STATIC, "Style", SS_GROUPBOX, kStyleX, kListBottom, kStyleWidth, kListHeight + kLabelHeight,
          0);
}

void CreateSampleAndButtons(const Placement& at, const FONTDLG& dlg) {
    Child(at, WC_STATIC, dlg.pszPreview ? dlg.pszPreview : kDefaultSample, SS_TEXT | DT_CENTER | DT_VCENTER,
          2 * kMargin, kSampleBottom + 4, kClientWidth - 4 * kMargin,
          kListBottom - kSampleBottom - 2 * kMargin - 8, kSample);
    Child(at, WC_STATIC, "Sample", SS_GROUPBOX, kMargin, kSampleBottom, kClientWidth - 2 * kMargin,
          kListBottom - kSampleBottom - kMargin, 0);
    Child(at, WC_BUTTON, "OK", BS_PUSHBUTTON | BS_DEFAULT | WS_TABSTOP | WS_GROUP, kMargin, kMargin,
          kButtonWidth, kButtonHeight, DID_OK);
    Child(at, WC_BUTTON, "Cancel", BS_PUSHBUTTON | WS_TABSTOP, 2 * kMargin + kButtonWidth, kMargin,
          kButtonWidth, kButtonHeight, DID_CANCEL);
}

HWND CreateDialogWindow(const FONTDLG& dlg, const sim::FontDialogRecord& request) {
    const LONG border = WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME);
    const LONG cx = kClientWidth + 2 * border;
    const LONG cy = kClientHeight + 2 * border + WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
    const POINTL position = Position(dlg, request.owner, cx, cy);
    FRAMECDATA data{sizeof(FRAMECDATA), FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, 0, 0};
    HWND parent = request.parent ? request.parent : HWND_DESKTOP;
    HWND dialog = WinCreateWindow(parent, WC_FRAME, dlg.pszTitle ? dlg.pszTitle : "Font", 0, position.x,
                                  position.y, cx, cy, request.owner, HWND_TOP, dlg.usDlgId, &data, nullptr);
    if (!dialog) return NULLHANDLE;
    const Placement at{dialog, border, border};
    CreateLists(at, request);
    CreateStyleBoxes(at, request);
    CreateSampleAndButtons(at, dlg);
    return dialog;
}

}  // namespace

sim::FontDialogAnswer ShowFontDialogWindow(const sim::FontDialogRecord& request, const FONTDLG& dlg) {
    HWND dialog = CreateDialogWindow(dlg, request);
    if (!dialog)
        return sim::FontDialogAnswer{DID_CANCEL, request.family, request.pointSize, request.selection};
    DialogData data{&request};
    WinSetWindowPtr(dialog, QWL_USER, &data);
    ShowSample(dialog, request);
    MakeDialog(dialog, FontDialogProc, WinWindowFromID(dialog, kFamilyList));
    const ULONG result = WinProcessDlg(dialog);
    sim::FontDialogAnswer answer = CurrentChoice(dialog, request);
    answer.result = result == DID_OK ? DID_OK : DID_CANCEL;
    WinDestroyWindow(dialog);
    return answer;
}

}  // namespace platform::controls
