#include "bar/CycleWindow.h"

#include <iterator>

#include "bar/BarWindow.h"
#include "foundation/CenterWindow.h"
#include "platform/gpi.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "resources/dialog.h"
#include "tasks/TaskList.h"

namespace {

constexpr ULONG WM_CYCLE_STEP = WM_USER + 6;
constexpr ULONG WM_CYCLE_END = WM_USER + 7;
constexpr ULONG WM_SWITCH_ENTRY_ADDED = WM_USER + 2;
constexpr ULONG WM_REFRESH = WM_USER + 5;
constexpr ULONG kStepReverse = 1;

// Which task each slot shows, as an offset from the selection, and from how many tasks on it is used: with
// fewer the slot would repeat a task shown in another slot and stays blank.
struct Slot {
    int offset;
    ULONG minTasks;
};
constexpr Slot kSlots[] = {{-2, 5}, {-1, 3}, {0, 1}, {1, 2}, {2, 4}};
static_assert(std::size(kSlots) == kCycleSlots);

void SetIcon(HWND hwndSlot, HPOINTER hptr) {
    WinSendMsg(hwndSlot, SM_SETHANDLE, MPFROMLONG(hptr), nullptr);
}

}  // namespace

CycleWindow::CycleWindow(HMODULE hmodResources, BarWindow* pBarOwner)
    : pBar(pBarOwner),
      fActive(FALSE),
      pSnapshot(nullptr),
      iCurrent(0),
      hptrBlank(WinLoadPointer(HWND_DESKTOP, hmodResources, IDP_BLANK)),
      ahwndSlots{},
      cTasks(0) {
    Load(HWND_DESKTOP, NULLHANDLE, hmodResources, IDD_CYCLE);
    for (ULONG i = 0; i < kCycleSlots; ++i) ahwndSlots[i] = WinWindowFromID(hwnd, IDC_CYCLE_SLOT1 + i);
}

CycleWindow::~CycleWindow() {
    Release();
}

MRESULT CycleWindow::DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CYCLE_STEP:
            return OnStep(mp1);
        case WM_CYCLE_END:
            return OnEnd();
        case WM_COMMAND:
            // Enter and Esc never dismiss the window.
            if (SHORT1FROMMP(mp1) == DID_OK || SHORT1FROMMP(mp1) == DID_CANCEL) return nullptr;
            break;
        case WM_DESTROY:
            Release();
            break;
        default:
            // A cycle works on its snapshot: switch-list notices and refreshes change nothing.
            if (msg >= WM_SWITCH_ENTRY_ADDED && msg <= WM_REFRESH) return nullptr;
            break;
    }
    return DialogObject::DialogProc(msg, mp1, mp2);
}

// A step: the first of a cycle takes the snapshot and shows the window; every step moves the selection,
// forward for any mp1 but the reverse key's 1.
MRESULT CycleWindow::OnStep(MPARAM mp1) {
    const bool reverse = LONGFROMMP(mp1) == kStepReverse;
    if (!fActive && !StartCycle(reverse)) return nullptr;
    iCurrent = reverse ? Prev(iCurrent) : Next(iCurrent);
    ShowSelection();
    return nullptr;
}

bool CycleWindow::StartCycle(bool reverse) {
    const BOOL fGcpMsg = pBar ? pBar->settings.fGCPMsg : FALSE;
    const BOOL fGcpIndex = pBar ? pBar->settings.fGCPIndex : FALSE;
    pSnapshot = new TaskList(TRUE, fGcpMsg, fGcpIndex);
    cTasks = pSnapshot->Count();
    if (cTasks == 0) {
        WinAlarm(HWND_DESKTOP, WA_NOTE);
        delete pSnapshot;
        pSnapshot = nullptr;
        return false;
    }
    iCurrent = StartIndex(reverse);
    CenterWindow(hwnd);
    WinSetWindowPos(hwnd, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_SHOW);
    fActive = TRUE;
    return true;
}

// The task of the active window or of its nearest owner that is a task; without one, the index from which
// the first step lands on task 0 going forward or on task 1 in reverse.
ULONG CycleWindow::StartIndex(bool reverse) const {
    for (HWND w = WinQueryActiveWindow(HWND_DESKTOP); w != NULLHANDLE && w != HWND_DESKTOP;
         w = WinQueryWindow(w, QW_OWNER)) {
        for (ULONG i = 0; i < cTasks; ++i) {
            if (pSnapshot->Entry(i).hwnd == w) return i;
        }
    }
    return reverse ? Next(Next(0)) : Prev(0);
}

ULONG CycleWindow::Next(ULONG k) const {
    return k + 1 < cTasks ? k + 1 : 0;
}

ULONG CycleWindow::Prev(ULONG k) const {
    return k > 0 ? k - 1 : cTasks - 1;
}

// The title of the selection and the icons of the slots the count uses; each icon is drawn over the blank
// pointer first, because an icon may be partly transparent.
void CycleWindow::ShowSelection() {
    WinSetWindowText(WinWindowFromID(hwnd, IDC_CYCLE_TITLE), pSnapshot->Entry(iCurrent).pszTitle);
    for (ULONG slot = 0; slot < kCycleSlots; ++slot) {
        if (cTasks < kSlots[slot].minTasks) continue;
        ULONG task = iCurrent;
        for (int step = kSlots[slot].offset; step < 0; ++step) task = Prev(task);
        for (int step = kSlots[slot].offset; step > 0; --step) task = Next(task);
        SetIcon(ahwndSlots[slot], hptrBlank);
        SetIcon(ahwndSlots[slot], pSnapshot->Entry(task).hptrIcon);
    }
}

MRESULT CycleWindow::OnEnd() {
    if (!fActive) return nullptr;
    WinShowWindow(hwnd, FALSE);
    pSnapshot->SwitchTo(iCurrent);
    fActive = FALSE;
    delete pSnapshot;
    pSnapshot = nullptr;
    BlankSlots();
    return nullptr;
}

void CycleWindow::BlankSlots() {
    for (HWND hwndSlot : ahwndSlots) SetIcon(hwndSlot, hptrBlank);
}

// What the object holds besides its dialog, released once: at WM_DESTROY or, for a dialog never loaded or
// already gone, by the destructor.
void CycleWindow::Release() {
    if (hptrBlank != NULLHANDLE) WinDestroyPointer(hptrBlank);
    hptrBlank = NULLHANDLE;
    delete pSnapshot;
    pSnapshot = nullptr;
    fActive = FALSE;
}
