/*
 * Builds the bar's view step by step and undoes the steps when one fails. The version check comes
 * first, before anything is allocated. NewViewData's record then travels to the agent window as
 * its creation parameter. Until that window exists, OpenBarView frees the record and closes the
 * semaphore itself; after success it leaves both alone and returns the frame.
 */
#include "wps/OpenBarView.h"

#include <cstring>

#include "bar/HookImports.h"
#include "foundation/ErrorBox.h"
#include "platform/dos_semaphore.h"
#include "platform/win.h"
#include "platform/win_frame.h"
#include "wps/AgentViewData.h"
#include "wps/DravlenConstants.h"
#include "wps/ProcessWords.h"

namespace {

constexpr ULONG kFrameId = 1;

bool HookVersionMatches() {
    const ULONG version = Hook().HookVersion();
    if (version == kRequiredHookVersion) return true;
    // The high half prints before the dot and the low half after it: 0x01060004 shows as 262.4.
    // The required version is literal text, so it must be changed together with
    // kRequiredHookVersion.
    ErrorBox(
        "Detected incorrect version of module DRAVHOOK.\rInstalled version = %u.%u\rRequired version = "
        "262.4",
        version >> 16, version & 0xFFFF);
    return false;
}

AgentViewData* NewViewData(WPObject* somSelf) {
    ULONG rc = 0;
    auto* data = reinterpret_cast<AgentViewData*>(wpAllocMem(somSelf, sizeof(AgentViewData), &rc));
    if (!data) {
        ErrorBox("Unable to allocate memory for window data.\rError code = %x", wpQueryError(somSelf));
        return nullptr;
    }
    // Clearing comes before the assignments, so members not set here, such as hevBarEnded, start
    // as zero.
    std::memset(data, 0, sizeof *data);
    data->cb = sizeof *data;
    data->somSelf = somSelf;
    data->useItem.type = USAGE_OPENVIEW;
    data->viewItem.view = OPEN_DRAVLEN;
    return data;
}

// The view's frame: invisible, without controls, with DRAVLEN's icon.
HWND CreateViewFrame(WPObject* somSelf) {
    FRAMECDATA frameData{sizeof(FRAMECDATA), 0, USHORT(hmodDravlen), USHORT(IDI_DRAVLEN)};
    return WinCreateWindow(HWND_DESKTOP, WC_FRAME, wpQueryTitle(somSelf), 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP,
                           kFrameId, &frameData, nullptr);
}

HWND CreateAgentWindow(HWND frame, AgentViewData* data) {
    return WinCreateWindow(frame, kAgentWindowClass, nullptr, 0, 0, 0, 0, 0, frame, HWND_TOP, FID_CLIENT,
                           data, nullptr);
}

}  // namespace

HWND OpenBarView(WPObject* somSelf) {
    if (!HookVersionMatches()) return NULLHANDLE;
    AgentViewData* data = NewViewData(somSelf);
    if (!data) return NULLHANDLE;
    const APIRET rc = DosCreateEventSem(nullptr, &data->hevBarEnded, 0, FALSE);
    if (rc != 0) {
        ErrorBox("Error %u creating event semaphore.", rc);
        // No semaphore exists yet at this point, so only the record is released.
        wpFreeMem(somSelf, reinterpret_cast<PBYTE>(data));
        return NULLHANDLE;
    }
    const HWND frame = CreateViewFrame(somSelf);
    if (!frame) PmErrorBox("Error creating frame window.");
    // Three outcomes: without a frame, control falls to the cleanup below; without a client, the
    // frame is destroyed first; with both, the function returns before the cleanup.
    if (frame && !CreateAgentWindow(frame, data)) {
        PmErrorBox("Error creating client window.");
        WinDestroyWindow(frame);
    } else if (frame) {
        WinSendMsg(frame, WM_SETICON, MPFROMLONG(wpQueryIcon(somSelf)), nullptr);
        return frame;
    }
    DosCloseEventSem(data->hevBarEnded);
    wpFreeMem(somSelf, reinterpret_cast<PBYTE>(data));
    return NULLHANDLE;
}
