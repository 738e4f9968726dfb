/*
 * Lets the user move titles between a list of ignored titles and a list of running programs, then
 * carries the moves over to the bar's IgnoreList. Refill builds both lists from the current state,
 * Move shifts selected items with their handles, and Apply compares each item's handle with the
 * list it now stands in. Until Apply runs, a move exists only in the list boxes. Two remembered
 * flags follow the enabled state of the arrow buttons and must change together with the windows.
 */
#include "settings/IgnorePage.h"

#include "bar/BarWindow.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_listbox.h"
#include "platform/win_messages.h"
#include "resources/dialog.h"
#include "tasks/IgnoreList.h"
#include "tasks/TaskList.h"

namespace {

// The longest item text read back, terminating zero included.
constexpr SHORT kItemTextSize = 64;

LONG SendLong(HWND hwnd, ULONG msg, MPARAM mp1 = nullptr, MPARAM mp2 = nullptr) {
    return LONGFROMMR(WinSendMsg(hwnd, msg, mp1, mp2));
}

SHORT ItemCount(HWND hwndList) {
    return SHORT(SendLong(hwndList, LM_QUERYITEMCOUNT));
}

// Gives the first selected item behind `after`, or LIT_NONE. LIT_FIRST starts the search at the
// top, so the same call also tells whether anything is selected.
SHORT NextSelected(HWND hwndList, SHORT after) {
    return SHORT(SendLong(hwndList, LM_QUERYSELECTION, MPFROMSHORT(USHORT(after))));
}

HSWITCH ItemHandle(HWND hwndList, SHORT index) {
    return HSWITCH(SendLong(hwndList, LM_QUERYITEMHANDLE, MPFROMSHORT(USHORT(index))));
}

void ItemText(HWND hwndList, SHORT index, char (&text)[kItemTextSize]) {
    // Leaves an empty string if the query writes nothing.
    text[0] = '\0';
    WinSendMsg(hwndList, LM_QUERYITEMTEXT, MPFROM2SHORT(USHORT(index), USHORT(kItemTextSize)), text);
}

void InsertSorted(HWND hwndList, PCSZ text, HSWITCH handle) {
    const SHORT index =
        SHORT(SendLong(hwndList, LM_INSERTITEM, MPFROMSHORT(USHORT(LIT_SORTASCENDING)), MPFROMP(text)));
    // The list box picks the sorted position, so the handle has to go to the index the insertion
    // returned.
    WinSendMsg(hwndList, LM_SETITEMHANDLE, MPFROMSHORT(USHORT(index)), MPFROMLONG(handle));
}

// Enables or disables an arrow button when its remembered state differs.
void EnableArrow(HWND hwndButton, BOOL& fEnabled, BOOL fEnable) {
    // LN_SELECT arrives at every change of selection; this spares the button a call when nothing
    // changes for it.
    if (fEnabled == fEnable) return;
    WinEnableWindow(hwndButton, fEnable);
    fEnabled = fEnable;
}

}  // namespace

IgnorePage::IgnorePage(BarWindow* bar, HWND hwndDialog, HWND hwndNotebook)
    : NotebookPage(bar, hwndDialog, hwndNotebook, IDD_IGNORE_PAGE, "I~gnore"),
      hptrToWindowList(NULLHANDLE),
      hptrToIgnoreList(NULLHANDLE),
      hwndIgnoreList(WinWindowFromID(hwnd, IDC_IGNORE_LIST)),
      hwndWindowList(WinWindowFromID(hwnd, IDC_WINDOW_LIST)),
      hwndToWindowList(WinWindowFromID(hwnd, IDC_TO_WINDOW_LIST)),
      hwndToIgnoreList(WinWindowFromID(hwnd, IDC_TO_IGNORE_LIST)),
      fToWindowListEnabled(FALSE),
      fToIgnoreListEnabled(FALSE) {
    hptrToWindowList = WinLoadPointer(HWND_DESKTOP, bar->ResourceModule(), IDP_ARROW_RIGHT);
    hptrToIgnoreList = WinLoadPointer(HWND_DESKTOP, bar->ResourceModule(), IDP_ARROW_LEFT);
    SetArrowImage(hwndToWindowList, hptrToWindowList);
    SetArrowImage(hwndToIgnoreList, hptrToIgnoreList);
    const IgnoreList& ignored = *bar->Ignored();
    WinSendMsg(WinWindowFromID(hwnd, IDC_IGNORE_INVISIBLE), BM_SETCHECK,
               MPFROMLONG(ignored.IgnoresInvisible()), nullptr);
    WinSendMsg(WinWindowFromID(hwnd, IDC_IGNORE_NOT_JUMPABLE), BM_SETCHECK,
               MPFROMLONG(ignored.IgnoresNotJumpable()), nullptr);
    // Needs the list and button handles set above. The bar learns of the page only afterwards,
    // when both lists are filled.
    Refill();
    bar->pIgnorePage = this;
}

IgnorePage::~IgnorePage() {
    // Cleared first, so the bar no longer holds a pointer to a page that is being taken apart.
    bar->pIgnorePage = nullptr;
    DestroyPointers();
}

void IgnorePage::SetArrowImage(HWND hwndButton, HPOINTER hptr) {
    // Both structures may live on the stack because WinSendMsg returns only after the button has
    // handled the message.
    BTNCDATA data{.cb = sizeof(BTNCDATA), .fsCheckState = 0, .fsHiliteState = 0, .hImage = hptr};
    WNDPARAMS params{};
    params.fsStatus = WPM_CTLDATA;
    params.cbCtlData = sizeof data;
    params.pCtlData = &data;
    WinSendMsg(hwndButton, WM_SETWINDOWPARAMS, MPFROMP(&params), nullptr);
    // Value and mask are the same bit, so the button's other style bits stay as they are.
    WinSetWindowBits(hwndButton, QWL_STYLE, BS_ICON, BS_ICON);
}

MRESULT IgnorePage::DialogProc(ULONG msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_COMMAND:
            switch (SHORT1FROMMP(mp1)) {
                case IDC_TO_WINDOW_LIST:
                    Move(hwndIgnoreList, hwndWindowList, hwndToWindowList, fToWindowListEnabled);
                    return nullptr;
                case IDC_TO_IGNORE_LIST:
                    Move(hwndWindowList, hwndIgnoreList, hwndToIgnoreList, fToIgnoreListEnabled);
                    return nullptr;
            }
            break;
        case WM_CONTROL:
            // The low half of mp1 is the control's id, the high half its notification code.
            // Notifications end here and do not reach the base class.
            if (SHORT2FROMMP(mp1) == LN_SELECT) OnSelect(SHORT1FROMMP(mp1));
            return nullptr;
        case IPM_REFILL:
            Refill();
            return nullptr;
        case WM_DESTROY:
            // The pointers go with the window, and the base class still gets the message. The
            // destructor may call DestroyPointers again, which then finds null handles.
            DestroyPointers();
            break;
    }
    return NotebookPage::DialogProc(msg, mp1, mp2);
}

void IgnorePage::OnSelect(USHORT id) {
    if (id == IDC_IGNORE_LIST) {
        // Asks the list instead of assuming a selection, since LN_SELECT is also sent when an item
        // is deselected.
        EnableArrow(hwndToWindowList, fToWindowListEnabled,
                    NextSelected(hwndIgnoreList, LIT_FIRST) != LIT_NONE);
    } else if (id == IDC_WINDOW_LIST) {
        EnableArrow(hwndToIgnoreList, fToIgnoreListEnabled,
                    NextSelected(hwndWindowList, LIT_FIRST) != LIT_NONE);
    }
}

void IgnorePage::Refill() {
    TaskList* running = TaskList::FromSwitchList();
    WinSendMsg(hwndIgnoreList, LM_DELETEALL, nullptr, nullptr);
    WinSendMsg(hwndWindowList, LM_DELETEALL, nullptr, nullptr);
    // Empty lists have no selection. The windows are disabled directly, not through EnableArrow:
    // on the first call the flags are already FALSE although no button has been touched, and
    // EnableArrow would do nothing.
    WinEnableWindow(hwndToWindowList, FALSE);
    WinEnableWindow(hwndToIgnoreList, FALSE);
    fToWindowListEnabled = FALSE;
    fToIgnoreListEnabled = FALSE;
    const IgnoreList& ignored = *bar->Ignored();
    for (LONG i = 0; i < ignored.TitleCount(); ++i) {
        // LIT_END keeps the order of the ignore list. No handle is set, which marks the item as a
        // stored title.
        WinSendMsg(hwndIgnoreList, LM_INSERTITEM, MPFROMSHORT(USHORT(LIT_END)), MPFROMP(ignored.Title(i)));
    }
    for (ULONG i = 0; i < running->Count(); ++i) {
        const TaskEntry& entry = running->Entry(i);
        InsertSorted(hwndWindowList, entry.pszTitle, entry.hswitch);
    }
    // The task list was built for this refill alone; the list boxes keep the titles and handles
    // they need.
    delete running;
}

// Moves every selected item, text and handle, into the other list in its sorted place; the source then has
// no selection, so its button is disabled.
void IgnorePage::Move(HWND hwndFrom, HWND hwndTo, HWND hwndButton, BOOL& fEnabled) {
    // Deleting an item moves the later ones up, so the search resumes one place before the gap.
    // With items 2 and 3 selected, deleting 2 turns 3 into 2, and searching behind 1 finds it. At
    // index 0 there is no place before, so the search restarts with LIT_FIRST.
    for (SHORT index = NextSelected(hwndFrom, LIT_FIRST); index != LIT_NONE;) {
        char text[kItemTextSize];
        ItemText(hwndFrom, index, text);
        // Text and handle must both be read before the deletion, after which the index names
        // another item.
        const HSWITCH handle = ItemHandle(hwndFrom, index);
        WinSendMsg(hwndFrom, LM_DELETEITEM, MPFROMSHORT(USHORT(index)), nullptr);
        InsertSorted(hwndTo, text, handle);
        index = NextSelected(hwndFrom, index == 0 ? LIT_FIRST : SHORT(index - 1));
    }
    WinEnableWindow(hwndButton, FALSE);
    fEnabled = FALSE;
}

void IgnorePage::Apply() {
    IgnoreList& ignored = *bar->Ignored();
    ignored.SetFlags(SendLong(WinWindowFromID(hwnd, IDC_IGNORE_INVISIBLE), BM_QUERYCHECK),
                     SendLong(WinWindowFromID(hwnd, IDC_IGNORE_NOT_JUMPABLE), BM_QUERYCHECK));
    // Ignored titles the user wants back.
    for (SHORT i = 0; i < ItemCount(hwndWindowList); ++i) {
        // A switch handle in this list means a running program that belongs here, so it is left
        // alone.
        if (ItemHandle(hwndWindowList, i) != 0) continue;
        char text[kItemTextSize];
        ItemText(hwndWindowList, i, text);
        ignored.RemoveTitle(text);
    }
    // Running programs the user wants ignored.
    for (SHORT i = 0; i < ItemCount(hwndIgnoreList); ++i) {
        const HSWITCH handle = ItemHandle(hwndIgnoreList, i);
        // Handle 0 is a title that was in the ignore list already; only programs moved over from
        // the other list are added.
        if (handle != 0) ignored.IgnoreSwitchEntry(handle);
    }
}

void IgnorePage::DestroyPointers() {
    if (hptrToWindowList != NULLHANDLE) WinDestroyPointer(hptrToWindowList);
    if (hptrToIgnoreList != NULLHANDLE) WinDestroyPointer(hptrToIgnoreList);
    // Nulling the handles makes a second call harmless.
    hptrToWindowList = NULLHANDLE;
    hptrToIgnoreList = NULLHANDLE;
}
