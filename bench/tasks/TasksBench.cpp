// The task list's hot paths: a build in each order, Contains on the ignore list, Lookup on the icon cache.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/gpi_surface.h"
#include "platform/prf.h"
#include "platform/shl.h"
#include "platform/win.h"
#include "tasks/IconCache.h"
#include "tasks/IgnoreList.h"
#include "tasks/TaskList.h"
#include "tasks/TaskListContext.h"

namespace {

MRESULT FrameProc(HWND hwnd, ULONG msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_QUERYFRAMEINFO) return MRFROMLONG(FI_FRAME);
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// A desktop with `count` programs, each a visible frame with its switch entry, and the bar's context.
class Desktop {
  public:
    // Without a client class the programs are plain frames; with one, each frame also gets a
    // client window of that class that carries the file pointer.
    explicit Desktop(int count, const char* clientClass = nullptr, const char* file = nullptr) {
        profile_ = "/tmp/bench_tasks_" + std::to_string(::getpid()) + ".db";
        PrfSetUserProfilePath(profile_.c_str());
        hab_ = WinInitialize(0);
        hmq_ = WinCreateMsgQueue(hab_, 0);
        WinRegisterClass(hab_, "BenchFrame", FrameProc, 0, sizeof(void*));
        if (clientClass) WinRegisterClass(hab_, clientClass, WinDefWindowProc, 0, sizeof(void*));
        // The programs must exist before the icon cache and the context are set up: the icon
        // benchmark expects a full cache as soon as this constructor returns.
        for (int i = 0; i < count; ++i) AddProgram(i, clientClass, file);
        ignoreList_ = new IgnoreList();
        ignoreList_->SetFlags(0, 0);
        iconCache_ = new IconCache();
        TaskListContext::SetUp(ignoreList_, iconCache_);
    }
    // The context is released before the ignore list and icon cache it was given are deleted, and
    // the switch entries go before the windows they name.
    ~Desktop() {
        TaskListContext::Release();
        delete iconCache_;
        delete ignoreList_;
        for (HSWITCH h : handles) WinRemoveSwitchEntry(h);
        for (HWND hwnd : frames_) WinDestroyWindow(hwnd);
        WinDestroyMsgQueue(hmq_);
        WinTerminate(hab_);
        PrfSetUserProfilePath(nullptr);
        std::remove(profile_.c_str());
    }
    IgnoreList& Ignore() { return *ignoreList_; }
    IconCache& Icons() { return *iconCache_; }
    // In creation order, so index i belongs to "Program i"; the benchmarks pick their lookups from
    // it.
    std::vector<HSWITCH> handles;

  private:
    void AddProgram(int i, const char* clientClass, const char* file) {
        const std::string title = "Program " + std::to_string(i);
        const HWND frame = WinCreateWindow(HWND_DESKTOP, "BenchFrame", title.c_str(), WS_VISIBLE, 0, 0, 100,
                                           100, NULLHANDLE, HWND_TOP, 1, nullptr, nullptr);
        if (clientClass) {
            const HWND client = WinCreateWindow(frame, clientClass, "", WS_VISIBLE, 0, 0, 10, 10, frame,
                                                HWND_TOP, FID_CLIENT, nullptr, nullptr);
            // Only the pointer is stored in the window, so the caller's string must outlive this
            // desktop.
            WinSetWindowPtr(client, QWL_USER, const_cast<char*>(file));
        }
        frames_.push_back(frame);
        SWCNTRL entry{};
        entry.hwnd = frame;
        entry.uchVisibility = SWL_VISIBLE;
        entry.fbJump = SWL_JUMPABLE;
        // The entry type follows the client class: programs with a client are listed as windowed
        // VDM sessions, the others as PM programs.
        entry.bProgType = clientClass ? PROG_WINDOWEDVDM : PROG_PM;
        std::strncpy(entry.szSwtitle, title.c_str(), sizeof entry.szSwtitle - 1);
        handles.push_back(WinAddSwitchEntry(&entry));
    }

    std::string profile_;
    HAB hab_ = NULLHANDLE;
    HMQ hmq_ = NULLHANDLE;
    std::vector<HWND> frames_;
    IgnoreList* ignoreList_ = nullptr;
    IconCache* iconCache_ = nullptr;
};

// Times construction and deletion of a whole list together; the desktop is made once, outside the
// loop. Reading the count gives the optimiser a result it has to keep.
void BuildTaskList(benchmark::State& state, BOOL fZOrder) {
    Desktop desktop(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto* list = new TaskList(fZOrder, TRUE, TRUE);
        benchmark::DoNotOptimize(list->Count());
        delete list;
    }
    // Counts one item per program and build, so the rates for 20 and 500 programs compare
    // directly: 10 builds with 500 programs make 5,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_TaskListSwitchListOrder(benchmark::State& state) {
    BuildTaskList(state, FALSE);
}
void BM_TaskListZOrder(benchmark::State& state) {
    BuildTaskList(state, TRUE);
}
BENCHMARK(BM_TaskListSwitchListOrder)->Arg(20)->Arg(500)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TaskListZOrder)->Arg(20)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_IgnoreListContains(benchmark::State& state) {
    Desktop desktop(1000);
    // Every handle is put on the ignore list first, so the timed calls ask about entries that were
    // added, not about strangers.
    for (HSWITCH h : desktop.handles) desktop.Ignore().IgnoreSwitchEntry(h);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(desktop.Ignore().Contains(desktop.handles[i]));
        // 7 shares no factor with 1,000, so the walk reaches every handle before it repeats, yet
        // never asks for neighbours in a row: 0, 7, and so on to 994, then 1.
        i = (i + 7) % desktop.handles.size();
    }
}
BENCHMARK(BM_IgnoreListContains);

// Every program is a seamless window of one program file whose icon lies beside it.
void BM_IconCacheLookup(benchmark::State& state) {
    const std::string file = "/tmp/bench_tasks_" + std::to_string(::getpid()) + ".exe";
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 32, 32);
    // The image has to be on disk before the desktop is built, since the cache is filled during
    // that construction. Only the PNG is created; no program file is written under the name
    // itself.
    platform::WriteSurfacePng(image, (file + ".png").c_str());
    cairo_surface_destroy(image);
    {
        // The inner block destroys the desktop, whose client windows point into the file string,
        // before the image is removed.
        Desktop desktop(1000, "SeamlessClass", file.c_str());
        // A partly filled cache would time misses as well as hits. Reporting the error before the
        // loop keeps it from running, so no misleading figure appears.
        if (desktop.Icons().Count() != 1000) state.SkipWithError("the icon cache did not fill");
        size_t i = 0;
        for (auto _ : state) {
            benchmark::DoNotOptimize(desktop.Icons().Lookup(desktop.handles[i]));
            i = (i + 7) % desktop.handles.size();
        }
    }
    std::remove((file + ".png").c_str());
}
BENCHMARK(BM_IconCacheLookup);

}  // namespace
