// One live move of a colour-dialog arm: the right or left arrow key on the focused green slider moves the
// arm one increment, the dialog gives the Text page's sample the new colour, and the slider and the sample
// repaint. Against the real platform: a bar, its Text page in a notebook, the colour dialog over it.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "bar/BarWindow.h"
#include "foundation/GuardedHeap.h"
#include "platform/dos_module.h"
#include "platform/prf.h"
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
        platform::sim::UseVirtualClock(true, 1000);
        profile_ = (std::filesystem::temp_directory_path() /
                    ("bench_settings_" + std::to_string(::getpid()) + ".db"))
                       .string();
        PrfSetUserProfilePath(profile_.c_str());
        hab_ = WinInitialize(0);
        hmq_ = WinCreateMsgQueue(hab_, 100);
        char failName[260] = "";
        DosLoadModule(failName, sizeof failName, "DravlenResourceModule", &hmod_);
        agent_ = WinCreateWindow(HWND_OBJECT, WC_FRAME, "", 0, 0, 0, 0, 0, NULLHANDLE, HWND_TOP, 1, nullptr,
                                 nullptr);
        bar_ = new BarWindow(hmod_, agent_);
        settings_ = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", WS_VISIBLE, 100, 100, 520, 420, NULLHANDLE,
                                    HWND_TOP, IDD_SETTINGS, nullptr, nullptr);
        notebook_ = WinCreateWindow(settings_, WC_NOTEBOOK, "", WS_VISIBLE | BKS_MAJORTABRIGHT, 8, 4, 500,
                                    400, settings_, HWND_TOP, IDC_NOTEBOOK, nullptr, nullptr);
        page_ = new TextPage(bar_, settings_, notebook_);
        platform::sim::MovePointer(512, 384);
        auto* request = static_cast<ColorRequest*>(MemAllocZero(1, sizeof(ColorRequest)));
        *request = {.cb = sizeof(ColorRequest),
                    .hwndSample = page_->Sample(),
                    .clrSaved = 0,
                    .idAttribute = PP_FOREGROUNDCOLOR,
                    .red = 255,
                    .green = 128,
                    .blue = 0};
        dialog_ = WinLoadDlg(HWND_DESKTOP, page_->Window(), ColorDialog, hmod_, IDD_COLOR, request);
        WinSetFocus(HWND_DESKTOP, WinWindowFromID(dialog_, IDC_GREEN));
        platform::sim::RunUntilIdle();
    }
    ~ColorDialogDesktop() {
        WinDestroyWindow(dialog_);
        delete page_;
        WinDestroyWindow(settings_);
        delete bar_;
        WinDestroyWindow(agent_);
        DosFreeModule(hmod_);
        WinDestroyMsgQueue(hmq_);
        WinTerminate(hab_);
        PrfSetUserProfilePath(nullptr);
        std::remove(profile_.c_str());
        platform::sim::UseVirtualClock(false);
    }

    LONG SampleColor() const {
        LONG rgb = 0;
        WinQueryPresParam(page_->Sample(), PP_FOREGROUNDCOLOR, 0, nullptr, sizeof rgb, &rgb, QPF_NOINHERIT);
        return rgb;
    }

  private:
    std::string profile_;
    HAB hab_ = NULLHANDLE;
    HMQ hmq_ = NULLHANDLE;
    HMODULE hmod_ = NULLHANDLE;
    HWND agent_ = NULLHANDLE;
    BarWindow* bar_ = nullptr;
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
