// WinFontDlg: works out what the dialog starts from and offers, has the choice made (in a real window when
// someone sees the screen, else by the headless policy), and writes it into the FONTDLG record.
#include <strings.h>

#include <algorithm>
#include <cstring>
#include <sstream>

#include "controls/settings/FontDialogWindow.h"
#include "controls/settings/FontFamilies.h"
#include "controls/settings/HeadlessFontDialog.h"
#include "platform/gpi.h"
#include "platform/sim_msgbox.h"
#include "platform/win_fontdlg.h"

namespace platform::controls {

namespace {

constexpr char kStandardSizes[] = "8 9 10 11 12 14 18 24";
constexpr ULONG kStyleBits =
    FATTR_SEL_ITALIC | FATTR_SEL_UNDERSCORE | FATTR_SEL_BOLD | FATTR_SEL_STRIKEOUT | FATTR_SEL_OUTLINE;

std::vector<LONG> PointSizes(PCSZ list) {
    std::istringstream in(list ? list : kStandardSizes);
    std::vector<LONG> sizes;
    for (LONG size; in >> size;) sizes.push_back(size);
    return sizes;
}

sim::FontDialogRecord Request(HWND parent, HWND owner, const FONTDLG& dlg) {
    sim::FontDialogRecord record{parent, owner, dlg.fl, dlg.pszFamilyname, FIXEDINT(dlg.fxPointSize),
                                 0,      {},    {}};
    if (dlg.fl & FNTS_INITFROMFATTRS) {
        record.selection = static_cast<USHORT>(dlg.fAttrs.fsSelection & kStyleBits);
        if (record.family.empty()) record.family = dlg.fAttrs.szFacename;
    }
    record.families = InstalledFontFamilies();
    record.sizes = PointSizes(dlg.pszPtSizeList);
    return record;
}

// The family as the dialog lists it, or empty when it does not.
std::string ListedFamily(const std::vector<std::string>& families, const std::string& wanted) {
    auto it = std::find_if(families.begin(), families.end(), [&](const std::string& family) {
        return strcasecmp(family.c_str(), wanted.c_str()) == 0;
    });
    return it == families.end() ? std::string() : *it;
}

void CopyCut(char* buffer, size_t size, const std::string& text) {
    if (buffer == nullptr || size == 0) return;
    const size_t length = std::min(text.size(), size - 1);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

// The choice goes back as the family's regular face (weight and width normal, no type flags) with the
// styles as attributes in flStyle and in the FATTRS selection flags.
void WriteChoice(FONTDLG& dlg, const std::string& family, LONG points, ULONG style) {
    CopyCut(dlg.pszFamilyname, dlg.usFamilyBufLen, family);
    dlg.fxPointSize = MAKEFIXED(static_cast<SHORT>(points), 0);
    dlg.sNominalPointSize = static_cast<SHORT>(points * 10);
    dlg.flStyle = style & kStyleBits;
    dlg.usWeight = FWEIGHT_NORMAL;
    dlg.usWidth = FWIDTH_NORMAL;
    dlg.flType = 0;
    dlg.fAttrs.usRecordLength = sizeof(FATTRS);
    dlg.fAttrs.fsSelection = static_cast<USHORT>(dlg.flStyle);
    CopyCut(dlg.fAttrs.szFacename, FACESIZE, family);
}

}  // namespace

}  // namespace platform::controls

extern "C" ULONG WinFontDlg(HWND hwndParent, HWND hwndOwner, PFONTDLG pfntd) {
    using namespace platform::controls;
    if (pfntd == nullptr || pfntd->pszFamilyname == nullptr || pfntd->usFamilyBufLen == 0) return DID_ERROR;
    const platform::sim::FontDialogRecord record = Request(hwndParent, hwndOwner, *pfntd);
    const platform::sim::FontDialogAnswer answer = platform::sim::ScreenShown()
                                                       ? ShowFontDialogWindow(record, *pfntd)
                                                       : AnswerHeadlessFontDialog(record);
    pfntd->lReturn = answer.result == DID_OK ? DID_OK : DID_CANCEL;
    if (pfntd->lReturn != DID_OK) return DID_CANCEL;
    std::string family = ListedFamily(record.families, answer.family);
    if (family.empty()) family = record.family;
    WriteChoice(*pfntd, family, answer.pointSize ? answer.pointSize : record.pointSize, answer.style);
    return DID_OK;
}
