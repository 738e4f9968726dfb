/*
 * Picks a task's icon by trying sources in an order that depends on the program type, ending with
 * the context's default icon. Icons from the frame or the switch list must pass IsUsableIcon
 * first; those from the cache or the Workplace object only have to be nonzero.
 */
#include "tasks/TaskIcon.h"

#include "platform/gpi_pointers.h"
#include "platform/win.h"
#include "tasks/IconCache.h"
#include "tasks/TaskListContext.h"

namespace {

bool IsUsableBitmap(HBITMAP hbm) {
    // An icon may lack some of its bitmaps, so an absent one does not count against it;
    // IsUsableIcon itself insists on hbmPointer.
    if (hbm == NULLHANDLE) return true;
    BITMAPINFOHEADER2 header{};
    // Asks for just the first 16 bytes of the header, since only the success of the query matters.
    header.cbFix = 16;
    return GpiQueryBitmapInfoHeader(hbm, &header);
}

// The frame's own icon if usable, else the switch list's if usable, else 0.
HPOINTER FrameIcon(const SWCNTRL& record) {
    const auto hptrFrame =
        static_cast<HPOINTER>(LONGFROMMR(WinSendMsg(record.hwnd, WM_QUERYICON, MPVOID, MPVOID)));
    if (IsUsableIcon(hptrFrame)) return hptrFrame;
    if (IsUsableIcon(record.hwndIcon)) return record.hwndIcon;
    return NULLHANDLE;
}

bool IsPmOrDefault(ULONG bProgType) {
    return bProgType == PROG_PM || bProgType == PROG_DEFAULT;
}

}  // namespace

bool IsUsableIcon(HPOINTER hptr) {
    if (hptr == NULLHANDLE) return false;
    POINTERINFO info{};
    if (!WinQueryPointerInfo(hptr, &info) || info.hbmPointer == NULLHANDLE) return false;
    return IsUsableBitmap(info.hbmPointer) && IsUsableBitmap(info.hbmColor) &&
           IsUsableBitmap(info.hbmMiniPointer) && IsUsableBitmap(info.hbmMiniColor);
}

WPObject* ObjectFromFrame(HWND hwndFrame) {
    const TaskListContext& context = TaskListContext::Get();
#if DRAVLEN_BUILD_2X
    if (context.pfnObjectFromFrame) return context.pfnObjectFromFrame(context.desktopClass, hwndFrame);
    const MRESULT reply = WinSendMsg(hwndFrame, kQueryFrameObject, MPVOID, MPVOID);
    // A reply such as 0xFFFF0000 is no object pointer and must not reach the cast below.
    if (SHORT2FROMMR(reply) == 0xFFFF) return nullptr;
    return static_cast<WPObject*>(PVOIDFROMMR(reply));
#else
    return wpclsQueryObjectFromFrame(context.desktopClass, hwndFrame);
#endif
}

HPOINTER ChooseIcon(const SWCNTRL& record, HSWITCH hswitch, WPObject* object) {
    const TaskListContext& context = TaskListContext::Get();
    if (record.bProgType == PROG_WINDOWEDVDM && context.iconCache) {
        // The entry is offered to the cache before the lookup, so a window new to it can be found
        // at once.
        context.iconCache->AddSwitchEntry(hswitch);
        if (const HPOINTER hptr = context.iconCache->Lookup(hswitch)) return hptr;
    }
    if (IsPmOrDefault(record.bProgType)) {
        if (const HPOINTER hptr = FrameIcon(record)) return hptr;
    }
    if (object) {
        if (const HPOINTER hptr = wpQueryIcon(object)) return hptr;
    }
    // The opposite of the earlier test, so FrameIcon sends its message at most once per call.
    if (!IsPmOrDefault(record.bProgType)) {
        if (const HPOINTER hptr = FrameIcon(record)) return hptr;
    }
    return context.hptrDefault;
}
