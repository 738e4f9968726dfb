// Painting controls: one 40 x 40 icon button, and a frame with title bar, system menu and min/max buttons.
#include <benchmark/benchmark.h>

#include "platform/gpi.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_frame.h"

namespace {

struct Desktop {
    Desktop() : hab(WinInitialize(0)), hmq(WinCreateMsgQueue(hab, 0)) {}
    ~Desktop() {
        WinDestroyMsgQueue(hmq);
        WinTerminate(hab);
    }
    HAB hab;
    HMQ hmq;
};

void RepaintUntilDone(benchmark::State& state, HWND hwnd) {
    for (auto _ : state) {
        WinInvalidateRect(hwnd, nullptr, FALSE);
        WinUpdateWindow(hwnd);
    }
}

void BM_PaintIconButton(benchmark::State& state) {
    Desktop desktop;
    HWND top = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", WS_VISIBLE | SS_BKGNDRECT, 0, 0, 200, 100,
                               NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    BTNCDATA data{sizeof(BTNCDATA), 0, 0, WinQuerySysPointer(HWND_DESKTOP, SPTR_APPICON, FALSE)};
    HWND button = WinCreateWindow(top, WC_BUTTON, "", WS_VISIBLE | BS_ICON | BS_NOPOINTERFOCUS, 10, 10, 40,
                                  40, top, HWND_TOP, 2, &data, nullptr);
    RepaintUntilDone(state, button);
    WinDestroyWindow(top);
}
BENCHMARK(BM_PaintIconButton);

void BM_PaintStandardFrame(benchmark::State& state) {
    Desktop desktop;
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX | FCF_SIZEBORDER;
    HWND frame =
        WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, nullptr, "Frame", 0, NULLHANDLE, 0, nullptr);
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 400, 300, SWP_MOVE | SWP_SIZE);
    for (auto _ : state) {
        WinInvalidateRect(frame, nullptr, TRUE);
        WinUpdateWindow(frame);
    }
    WinDestroyWindow(frame);
}
BENCHMARK(BM_PaintStandardFrame);

}  // namespace
