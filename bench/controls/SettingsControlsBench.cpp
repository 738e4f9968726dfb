// The settings controls: painting a list box of 50 items (the Ignore page's list of programs), and a font
// dialog answered at once, which is mostly listing the installed font families.
#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "platform/gpi.h"
#include "platform/sim_fontdlg.h"
#include "platform/win.h"
#include "platform/win_controls.h"
#include "platform/win_fontdlg.h"
#include "platform/win_listbox.h"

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

void BM_PaintListBoxOf50(benchmark::State& state) {
    Desktop desktop;
    HWND top = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "", WS_VISIBLE | SS_BKGNDRECT, 0, 0, 300, 200,
                               NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
    HWND list = WinCreateWindow(top, WC_LISTBOX, "", WS_VISIBLE | LS_MULTIPLESEL | LS_HORZSCROLL, 10, 10, 280,
                                180, top, HWND_TOP, 2, nullptr, nullptr);
    for (int i = 0; i < 50; ++i) {
        const std::string text = "Program number " + std::to_string(i);
        WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_SORTASCENDING), MPFROMP(text.c_str()));
    }
    for (auto _ : state) {
        WinInvalidateRect(list, nullptr, FALSE);
        WinUpdateWindow(list);
    }
    WinDestroyWindow(top);
}
BENCHMARK(BM_PaintListBoxOf50);

void BM_FontDialogAnsweredHeadless(benchmark::State& state) {
    char family[32];
    for (auto _ : state) {
        std::strcpy(family, "Helv");
        FONTDLG dlg{};
        dlg.cbSize = sizeof dlg;
        dlg.pszFamilyname = family;
        dlg.usFamilyBufLen = sizeof family;
        dlg.fxPointSize = MAKEFIXED(8, 0);
        benchmark::DoNotOptimize(WinFontDlg(HWND_DESKTOP, NULLHANDLE, &dlg));
        platform::sim::ClearFontDialogs();
    }
}
BENCHMARK(BM_FontDialogAnsweredHeadless);

}  // namespace
