// One live move of a colour-dialog arm: the right or left arrow key on the focused green slider moves the
// arm one increment, the dialog gives the Text page's sample the new colour, and the slider and the sample
// repaint. Against the real platform: a bar, its Text page in a notebook, the colour dialog over it.
#include <benchmark/benchmark.h>

#include "BarDesktop.h"
#include "bar/BarWindow.h"
#include "foundation/GuardedHeap.h"
#include "platform/sim.h"
#include "platform/win_dialogs.h"
#include "platform/win_frame.h"
#include "platform/win_input.h"
#include "platform/win_notebook.h"
#include "platform/win_presparams.h"
#include "resources/dialog.h"
#include "settings/ColorDialog.h"
#include "settings/TextPage.h"

namespace {

constexpr UCHAR kScanLeft = 0x4B;
constexpr UCHAR kScanRight = 0x4D;

class ColorDialogDesktop {
  public:
    ColorDialogDesktop() {
        settings_ = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", WS_VISIBLE, 100, 100, 520, 420, NULLHANDLE,
                                    HWND_TOP, IDD_SETTINGS, nullptr, nullptr);
        notebook_ = WinCreateWindow(settings_, WC_NOTEBOOK, "", WS_VISIBLE | BKS_MAJORTABRIGHT, 8, 4, 500,
                                    400, settings_, HWND_TOP, IDC_NOTEBOOK, nullptr, nullptr);
        page_ = new TextPage(&desktop_.Bar(), settings_, notebook_);
        platform::sim::MovePointer(512, 384);
        auto* request = static_cast<ColorRequest*>(MemAllocZero(1, sizeof(ColorRequest)));
        *request = {.cb = sizeof(ColorRequest),
                    .hwndSample = page_->Sample(),
                    .clrSaved = 0,
                    .idAttribute = PP_FOREGROUNDCOLOR,
                    .red = 255,
                    .green = 128,
                    .blue = 0};
        dialog_ =
            WinLoadDlg(HWND_DESKTOP, page_->Window(), ColorDialog, desktop_.Resources(), IDD_COLOR, request);
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog_, IDC_GREEN));
        platform::sim::RunUntilIdle();
    }
    ~ColorDialogDesktop() {
        WinDestroyWindow(dialog_);
        delete page_;
        WinDestroyWindow(settings_);
    }

    LONG SampleColor() const {
        LONG rgb = 0;
        WinQueryPresParam(page_->Sample(), PP_FOREGROUNDCOLOR, 0, nullptr, sizeof rgb, &rgb, QPF_NOINHERIT);
        return rgb;
    }

  private:
    BarDesktop desktop_;
    HWND settings_ = NULLHANDLE;
    HWND notebook_ = NULLHANDLE;
    TextPage* page_ = nullptr;
    HWND dialog_ = NULLHANDLE;
};

void Key(UCHAR scan, USHORT vk) {
    platform::sim::PressKey(scan, vk);
    platform::sim::ReleaseKey(scan, vk);
    platform::sim::RunUntilIdle();
}

void BM_ColorArmMoveRepaintsSample(benchmark::State& state) {
    ColorDialogDesktop desktop;
    bool right = true;
    for (auto _ : state) {
        right ? Key(kScanRight, VK_RIGHT) : Key(kScanLeft, VK_LEFT);
        right = !right;
    }
    // The arm went back and forth between green 128 and 129; the sample shows where it stopped.
    const LONG shown = desktop.SampleColor();
    if (shown != 0xFF8000 && shown != 0xFF8100) state.SkipWithError("the sample did not follow the arm");
}
BENCHMARK(BM_ColorArmMoveRepaintsSample)->Unit(benchmark::kMicrosecond);

}  // namespace
