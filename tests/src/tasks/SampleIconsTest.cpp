// The sample programs as the bar sees them: each of the five has an icon of its own in a task list, none the
// system's program icon, and the seamless program's comes through the icon cache from its program file.
#include <cairo.h>

#include <future>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SampleDescription.h"
#include "SampleProgram.h"
#include "TaskListTest.h"
#include "platform/gpi_pointers.h"
#include "platform/gpi_surface.h"

namespace taskstest {
namespace {

using TaskListPtr = std::unique_ptr<TaskList, TaskListDeleter>;

// One sample program on a thread of its own, from its frame's showing until WM_QUIT.
class RunningSample {
  public:
    explicit RunningSample(const samples::SampleDescription& sample) {
        std::promise<HWND> shown;
        auto frame = shown.get_future();
        thread_ = std::thread([&sample, &shown] {
            if (!samples::RunSample(sample, [&shown](HWND hwnd) { shown.set_value(hwnd); }))
                shown.set_value(NULLHANDLE);
        });
        frame_ = frame.get();
    }
    ~RunningSample() {
        WinPostMsg(frame_, WM_QUIT, nullptr, nullptr);
        thread_.join();
    }
    HWND Frame() const { return frame_; }

  private:
    std::thread thread_;
    HWND frame_ = NULLHANDLE;
};

// The icon's 32 x 32 image, byte for byte.
std::string ImageOf(HPOINTER hptr) {
    cairo_surface_t* image = platform::QueryPointerImage(hptr, false);
    if (image == nullptr) return {};
    cairo_surface_flush(image);
    const auto* data = reinterpret_cast<const char*>(cairo_image_surface_get_data(image));
    return std::string(data, cairo_image_surface_get_stride(image) * cairo_image_surface_get_height(image));
}

TEST_F(TaskListTest, EverySampleProgramHasAnIconOfItsOwn) {
    std::vector<std::unique_ptr<RunningSample>> running;
    for (const samples::SampleDescription& sample : samples::SamplePrograms()) {
        running.push_back(std::make_unique<RunningSample>(sample));
        ASSERT_NE(running.back()->Frame(), NULLHANDLE) << sample.name;
    }
    SetUpContext();
    TaskListPtr list(new TaskList(TRUE, TRUE, TRUE));
    ASSERT_EQ(list->Count(), samples::SamplePrograms().size());
    const std::string programIcon = ImageOf(WinQuerySysPointer(HWND_DESKTOP, SPTR_PROGRAM, FALSE));
    std::vector<std::string> images;
    for (ULONG i = 0; i < list->Count(); ++i) {
        const TaskEntry& entry = list->Entry(i);
        SCOPED_TRACE(entry.pszTitle);
        const std::string image = ImageOf(entry.hptrIcon);
        ASSERT_FALSE(image.empty());
        EXPECT_NE(image, programIcon) << "the system's program icon";
        for (const std::string& other : images) EXPECT_NE(image, other) << "the icon of another sample";
        images.push_back(image);
        if (std::string(entry.pszTitle).starts_with("Seamless")) {
            EXPECT_EQ(entry.hptrIcon, iconCache->Lookup(entry.hswitch)) << "from the program file";
        }
    }
}

}  // namespace
}  // namespace taskstest
