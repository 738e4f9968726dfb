// The bar's hot paths with 20, 100 and 500 programs: the pointer at the bottom edge until the bar is shown
// with its buttons and flyovers (through DRAVHOOK's input hook, and the bar's own show request alone), a
// rebuild of the buttons, one scroll step, the hot-key cycle's first press and further steps, and the
// settings notebook opened with all its pages until it has painted.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string_view>

#include "BarDesktop.h"
#include "bar/BarMessages.h"
#include "bar/BarWindow.h"
#include "bar/CycleWindow.h"
#include "platform/sim.h"
#include "platform/win_controls.h"
#include "platform/win_dialogs.h"
#include "platform/win_frame.h"

namespace {

constexpr LONG kEdgeX = 500;
constexpr POINTL kOverAProgram{50, 150};

void MoveAndSettle(LONG x, LONG y) {
    platform::sim::MovePointer(x, y);
    platform::sim::RunUntilIdle();
}

// From the injected pointer move at the edge to the bar shown on top with every button and flyover.
void BM_PointerAtEdgeToShownBar(benchmark::State& state) {
    BarDesktop desktop(static_cast<int>(state.range(0)));
    MoveAndSettle(kOverAProgram.x, kOverAProgram.y);
    for (auto _ : state) {
        MoveAndSettle(kEdgeX, 0);
        state.PauseTiming();
        if (!desktop.Bar().IsShown()) state.SkipWithError("the bar did not show");
        MoveAndSettle(kOverAProgram.x, kOverAProgram.y);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PointerAtEdgeToShownBar)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// The bar's own part of a show: DRAVHOOK's request handled, from the snapshot to the bar on top.
void BM_ShowRequest(benchmark::State& state) {
    BarDesktop desktop(static_cast<int>(state.range(0)));
    const HWND hwndBar = desktop.Bar().Window();
    for (auto _ : state) {
        WinSendMsg(hwndBar, BM_SHOW_HIDE, MPFROMLONG(1), nullptr);
        state.PauseTiming();
        WinSendMsg(hwndBar, BM_SHOW_HIDE, MPFROMLONG(0), nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ShowRequest)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_RebuildButtons(benchmark::State& state) {
    BarDesktop desktop(static_cast<int>(state.range(0)));
    WinSendMsg(desktop.Bar().Window(), BM_SHOW_HIDE, MPFROMLONG(1), nullptr);
    for (auto _ : state) desktop.Bar().RebuildButtons();
}
BENCHMARK(BM_RebuildButtons)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// One step forward or back; the buttons stay, only their places and the arrows change.
void BM_ScrollStep(benchmark::State& state) {
    BarDesktop desktop(static_cast<int>(state.range(0)));
    const HWND hwndBar = desktop.Bar().Window();
    WinSendMsg(hwndBar, BM_SHOW_HIDE, MPFROMLONG(1), nullptr);
    bool forward = true;
    for (auto _ : state) {
        WinSendMsg(hwndBar, WM_COMMAND, MPFROMLONG(forward ? ID_ARROW_HIGH : ID_ARROW_LOW),
                   MPFROMLONG(CMDSRC_PUSHBUTTON));
        forward = !forward;
    }
    if (desktop.Bar().TaskCount() <= desktop.Bar().Strip().cSlots) state.SkipWithError("nothing to scroll");
}
BENCHMARK(BM_ScrollStep)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// The first press of a hot-key cycle: the snapshot of the tasks in Z-order, the start found, the cycle
// window filled, shown on top and painted.
void BM_CycleFirstPress(benchmark::State& state) {
    BarDesktop desktop(static_cast<int>(state.range(0)));
    const HWND hwndBar = desktop.Bar().Window();
    const HWND cycle = desktop.Bar().Cycle()->Window();
    for (auto _ : state) {
        WinSendMsg(hwndBar, BM_HOTKEY_STEP, MPFROMLONG(0), nullptr);
        WinUpdateWindow(cycle);
        state.PauseTiming();
        WinSendMsg(hwndBar, BM_HOTKEY_END, nullptr, nullptr);
        platform::sim::RunUntilIdle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CycleFirstPress)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// A further press of the same cycle: the selection moves and the five slots and the title are repainted.
void BM_CycleStep(benchmark::State& state) {
    BarDesktop desktop(static_cast<int>(state.range(0)));
    const HWND hwndBar = desktop.Bar().Window();
    const HWND cycle = desktop.Bar().Cycle()->Window();
    WinSendMsg(hwndBar, BM_HOTKEY_STEP, MPFROMLONG(0), nullptr);
    for (auto _ : state) {
        WinSendMsg(hwndBar, BM_HOTKEY_STEP, MPFROMLONG(0), nullptr);
        WinUpdateWindow(cycle);
    }
    WinSendMsg(hwndBar, BM_HOTKEY_END, nullptr, nullptr);
    platform::sim::RunUntilIdle();
}
BENCHMARK(BM_CycleStep)->Arg(20)->Arg(100)->Arg(500)->Unit(benchmark::kMicrosecond);

// From "~Dravlen settings" chosen on the shown bar until the notebook has painted itself, its top page
// included. A window of the benchmark, dispatched by the notebook's modal loop once the dialog is built,
// paints it at once, takes the time and cancels the notebook.
constexpr ULONG kPaintAndCancel = WM_USER + 100;
std::chrono::steady_clock::time_point paintedAt;
bool notebookSeen = false;

MRESULT NotebookDriverProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg != kPaintAndCancel) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    const HWND dialog = WinQueryActiveWindow(HWND_DESKTOP);
    char title[32] = "";
    WinQueryWindowText(dialog, sizeof title, title);
    notebookSeen = std::string_view(title) == "Dravlen - Settings";
    WinUpdateWindow(dialog);
    paintedAt = std::chrono::steady_clock::now();
    WinDismissDlg(dialog, 0);
    return nullptr;
}

void BM_OpenSettingsUntilPainted(benchmark::State& state) {
    BarDesktop desktop(20);
    const HWND hwndBar = desktop.Bar().Window();
    WinSendMsg(hwndBar, BM_SHOW_HIDE, MPFROMLONG(1), nullptr);
    WinRegisterClass(WinQueryAnchorBlock(hwndBar), "BenchNotebookDriver", NotebookDriverProc, 0, 0);
    const HWND driver = WinCreateWindow(HWND_OBJECT, "BenchNotebookDriver", "", 0, 0, 0, 0, 0, NULLHANDLE,
                                        HWND_TOP, 2, nullptr, nullptr);
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        WinPostMsg(hwndBar, WM_COMMAND, MPFROMSHORT(IDM_SETTINGS), MPFROM2SHORT(CMDSRC_MENU, FALSE));
        WinPostMsg(driver, kPaintAndCancel, nullptr, nullptr);
        platform::sim::RunUntilIdle();
        state.SetIterationTime(std::chrono::duration<double>(paintedAt - start).count());
        if (!notebookSeen) state.SkipWithError("the notebook did not open");
    }
    WinDestroyWindow(driver);
}
BENCHMARK(BM_OpenSettingsUntilPainted)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
