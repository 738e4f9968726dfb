// WinCreateStdWindow: a frame with its controls and a client.
#include "platform/win.h"
#include "platform/win_frame.h"

HWND WinCreateStdWindow(HWND hwndParent, ULONG flStyle, PULONG pflCreateFlags, PCSZ pszClientClass,
                        PCSZ pszTitle, ULONG flClientStyle, HMODULE hmod, ULONG idResources,
                        PHWND phwndClient) {
    FRAMECDATA data{sizeof(FRAMECDATA), pflCreateFlags ? *pflCreateFlags : 0, USHORT(hmod),
                    USHORT(idResources)};
    const ULONG visible = flStyle & WS_VISIBLE;
    HWND frame = WinCreateWindow(hwndParent, WC_FRAME, pszTitle, flStyle & ~WS_VISIBLE, 0, 0, 0, 0,
                                 NULLHANDLE, HWND_TOP, idResources, &data, nullptr);
    if (!frame) return NULLHANDLE;
    HWND client = NULLHANDLE;
    if (pszClientClass && *pszClientClass) {
        client = WinCreateWindow(frame, pszClientClass, "", flClientStyle | WS_VISIBLE, 0, 0, 0, 0, frame,
                                 HWND_BOTTOM, FID_CLIENT, nullptr, nullptr);
        if (!client) {
            WinDestroyWindow(frame);
            return NULLHANDLE;
        }
        WinSendMsg(frame, WM_UPDATEFRAME, nullptr, nullptr);
    }
    if (phwndClient) *phwndClient = client;
    if (visible) WinShowWindow(frame, TRUE);
    return frame;
}
