/*
 * Builds the heap strings used as task titles. ComposeTitle works in one stack buffer: the base
 * text goes in first, a document name may follow, line breaks are folded, and only the result is
 * copied to the heap. The atom lookup needs the TaskListContext set up.
 */
#include "tasks/TaskTitle.h"

#include <cstring>

#include "foundation/GuardedHeap.h"
#include "platform/win.h"
#include "platform/win_atoms.h"
#include "tasks/TaskListContext.h"

namespace {

constexpr ULONG kMaxText = 255;
constexpr ULONG kSwitchTitleLength = 63;
constexpr char kAtomSeparator[] = " - ";

bool IsFrame(HWND hwnd) {
    return LONGFROMMR(WinSendMsg(hwnd, WM_QUERYFRAMEINFO, MPVOID, MPVOID)) & FI_FRAME;
}

void CopyBaseTitle(HWND hwnd, PCSZ pszSwtitle, PSZ work) {
    work[0] = '\0';
    if (IsFrame(hwnd) && WinQueryWindowTextLength(hwnd) != 0) {
        WinQueryWindowText(hwnd, kMaxText + 1, work);
        work[kMaxText] = '\0';
        return;
    }
    std::strncpy(work, pszSwtitle, kSwitchTitleLength);
    // strncpy writes no zero when the title has 63 characters or more.
    work[kSwitchTitleLength] = '\0';
}

void AppendDocumentAtom(HWND hwnd, PSZ work) {
    const HWND hwndTitleBar = WinWindowFromID(hwnd, FID_TITLEBAR);
    if (!hwndTitleBar) return;
    const ATOM atom = LONGFROMMR(WinSendMsg(hwndTitleBar, kQueryDocumentAtom, MPVOID, MPVOID));
    if (!atom) return;
    char name[kMaxText + 1] = "";
    if (WinQueryAtomName(TaskListContext::Get().hatomtblSystem, atom, name, sizeof name) == 0) return;
    // A name equal to the base text would only repeat it, as in "Notes - Notes".
    if (name[0] == '\0' || std::strcmp(name, work) == 0) return;
    std::strcat(work, kAtomSeparator);
    std::strcat(work, name);
}

bool IsLineBreak(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

PSZ ComposeTitle(HWND hwnd, PCSZ pszSwtitle) {
    // Room for the longest case, 255 + 3 + 255 characters and the zero (514 bytes), because strcat
    // checks no bounds.
    char work[kMaxText + sizeof kAtomSeparator - 1 + kMaxText + 1];
    CopyBaseTitle(hwnd, pszSwtitle, work);
    AppendDocumentAtom(hwnd, work);
    FoldLineBreaks(work);
    return MemStrDup(work);
}

PSZ CopySwitchTitle(PCSZ pszSwtitle) {
    char title[kSwitchTitleLength + 1];
    std::strncpy(title, pszSwtitle, kSwitchTitleLength);
    title[kSwitchTitleLength] = '\0';
    return MemStrDup(title);
}

// Folding in place works because out never passes in: "a\r\n\r\nb" becomes "a b".
void FoldLineBreaks(PSZ pszText) {
    PSZ out = pszText;
    for (PCSZ in = pszText; *in;) {
        if (!IsLineBreak(*in)) {
            *out++ = *in++;
            continue;
        }
        while (IsLineBreak(*in)) ++in;
        *out++ = ' ';
    }
    *out = '\0';
}
