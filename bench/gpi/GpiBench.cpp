// Drawing hot paths: measuring a flyover title, painting a task button's image.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/gpi.h"
#include "platform/gpi_surface.h"
#include "platform/win_constants.h"

namespace {

// An image surface with a presentation space on it, for one benchmark run.
class Canvas {
  public:
    Canvas(int width, int height)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
          hps_(platform::CreateSurfacePS(surface_)) {}
    ~Canvas() {
        platform::DestroySurfacePS(hps_);
        cairo_surface_destroy(surface_);
    }
    HPS hps() const { return hps_; }

  private:
    cairo_surface_t* surface_;
    HPS hps_;
};

// What a flyover does to size itself: the extent of the task's title in its font.
void BM_MeasureFlyoverTitle(benchmark::State& state) {
    Canvas canvas(16, 16);
    platform::SetPSFont(canvas.hps(), "8.Helv");
    const char* title = "Editor - C:\\CONFIG.SYS (modified)";
    for (auto _ : state) {
        RECTL extent{0, 0, 0x7FFF, 0x7FFF};
        benchmark::DoNotOptimize(WinDrawText(canvas.hps(), -1, title, &extent, 0, 0, DT_QUERYEXTENT));
        benchmark::DoNotOptimize(extent);
    }
}
BENCHMARK(BM_MeasureFlyoverTitle);

// Measuring titles seen for the first time: each one is laid out anew.
void BM_MeasureNewTitles(benchmark::State& state) {
    Canvas canvas(16, 16);
    platform::SetPSFont(canvas.hps(), "8.Helv");
    unsigned serial = 0;
    for (auto _ : state) {
        std::string title = "Editor - C:\\CONFIG." + std::to_string(serial++ % 4096);
        RECTL extent{0, 0, 0x7FFF, 0x7FFF};
        benchmark::DoNotOptimize(WinDrawText(canvas.hps(), -1, title.c_str(), &extent, 0, 0, DT_QUERYEXTENT));
    }
}
BENCHMARK(BM_MeasureNewTitles);

// What a task button or a flyover does at each paint: its title drawn centred and clipped to its rectangle.
void BM_DrawButtonTitle(benchmark::State& state) {
    Canvas canvas(160, 24);
    platform::SetPSFont(canvas.hps(), "8.Helv");
    const char* title = "Editor - C:\\CONFIG.SYS (modified)";
    for (auto _ : state) {
        RECTL rect{0, 0, 160, 24};
        benchmark::DoNotOptimize(WinDrawText(canvas.hps(), -1, title, &rect, CLR_BLACK, CLR_PALEGRAY,
                                             DT_CENTER | DT_VCENTER | DT_ERASERECT));
    }
}
BENCHMARK(BM_DrawButtonTitle);

// A 40 x 40 icon button: background, border and the 32 x 32 icon in the middle.
void BM_PaintIconButton(benchmark::State& state) {
    Canvas canvas(40, 40);
    HPOINTER icon = WinQuerySysPointer(HWND_DESKTOP, SPTR_PROGRAM, FALSE);
    const RECTL button{0, 0, 40, 40};
    for (auto _ : state) {
        WinDrawBorder(canvas.hps(), &button, 1, 1, CLR_DARKGRAY, CLR_PALEGRAY, DB_STANDARD | DB_INTERIOR);
        WinDrawPointer(canvas.hps(), 4, 4, icon, DP_NORMAL);
    }
}
BENCHMARK(BM_PaintIconButton);

}  // namespace
