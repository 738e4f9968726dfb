// What a watcher of the screen hears of our top-level windows: a change wakes it once, with the windows
// noted and whether their order (or which of them show) may have changed; a call that changes nothing
// wakes it not at all, and a change of an owned window that never showed waits for its next look.
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <functional>

#include "WinTest.h"
#include "platform/win_foreign.h"
#include "platform/win_screenwatch.h"

namespace wintest {
namespace {

class ScreenWatchTest : public WinTest {
  protected:
    void SetUp() override {
        WinTest::SetUp();
        top = CreateRecorder(HWND_DESKTOP, 1, 10, 10, 100, 50);
        below = CreateRecorder(HWND_DESKTOP, 2, 10, 10, 100, 50);
        WinSetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
        child = CreateRecorder(below, 3, 0, 0, 10, 10);
        fd = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
        platform::win::WatchScreen(fd);
    }
    void TearDown() override {
        platform::win::UnwatchScreen(fd);
        close(fd);
        WinTest::TearDown();
    }
    bool Woken() {
        pollfd readable{fd, POLLIN, 0};
        return poll(&readable, 1, 0) == 1;
    }
    HWND top = NULLHANDLE, below = NULLHANDLE, child = NULLHANDLE;
    int fd = -1;
};

TEST_F(ScreenWatchTest, AChangeIsHeardWithItsWindowAndNothingChangedIsNotHeard) {
    struct Case {
        const char* context;
        std::function<void()> call;
        bool woken;
        bool restacked;
        std::function<std::vector<HWND>()> noted;
    };
    HWND flyover = NULLHANDLE;
    const auto makeFlyover = [&] {
        flyover = WinCreateWindow(HWND_DESKTOP, kRecorderClass, "", 0, 0, 0, 10, 10, below, HWND_BOTTOM, 5,
                                  nullptr, nullptr);
    };
    const Case cases[] = {
        {"an owned window made hidden", makeFlyover, false, false,
         [&] { return std::vector<HWND>{flyover}; }},
        {"that window moved while hidden",
         [&] { WinSetWindowPos(flyover, NULLHANDLE, 5, 5, 0, 0, SWP_MOVE); }, false, false,
         [&] { return std::vector<HWND>{flyover}; }},
        {"that window shown", [&] { WinShowWindow(flyover, TRUE); }, true, true,
         [&] { return std::vector<HWND>{flyover}; }},
        {"that window hidden again and moved",
         [&] {
             WinShowWindow(flyover, FALSE);
             WinSetWindowPos(flyover, NULLHANDLE, 6, 6, 0, 0, SWP_MOVE);
         },
         true, true, [&] { return std::vector<HWND>{flyover}; }},
        {"the top window raised", [&] { WinSetWindowPos(top, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER); }, false,
         false, [] { return std::vector<HWND>{}; }},
        {"moved to where it is", [&] { WinSetWindowPos(below, NULLHANDLE, 10, 10, 0, 0, SWP_MOVE); }, false,
         false, [] { return std::vector<HWND>{}; }},
        {"shown while shown", [&] { WinShowWindow(top, TRUE); }, false, false,
         [] { return std::vector<HWND>{}; }},
        {"the lower window raised", [&] { WinSetWindowPos(below, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER); }, true,
         true, [&] { return std::vector<HWND>{below}; }},
        {"moved", [&] { WinSetWindowPos(below, NULLHANDLE, 20, 10, 0, 0, SWP_MOVE); }, true, false,
         [&] { return std::vector<HWND>{below}; }},
        {"hidden", [&] { WinShowWindow(top, FALSE); }, true, true, [&] { return std::vector<HWND>{top}; }},
        {"a shown window destroyed, its owned one with it", [&] { WinDestroyWindow(below); }, true, true,
         [&] {
             return std::vector<HWND>{below, flyover};
         }},
        {"a hidden window destroyed", [&] { WinDestroyWindow(top); }, true, false,
         [&] { return std::vector<HWND>{top}; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.context);
        platform::win::ScreenChangesSeen(fd);
        c.call();
        EXPECT_EQ(Woken(), c.woken);
        const platform::win::ScreenChanges changes = platform::win::ScreenChangesSeen(fd);
        EXPECT_EQ(changes.restacked, c.restacked);
        EXPECT_EQ(changes.windows, c.noted());
    }
}

// The X thread asks what the noted windows are: a child stands for the top-level window it draws in, a
// destroyed window is gone.
TEST_F(ScreenWatchTest, NotedWindowsAreReadAsTheirTopLevelWindows) {
    const HWND destroyed = CreateRecorder(HWND_DESKTOP, 4, 0, 0, 10, 10);
    WinDestroyWindow(destroyed);
    const HWND noted[] = {child, below, destroyed};
    const platform::win::NotedTopLevels found = platform::win::OwnTopLevelsOf(noted);
    ASSERT_EQ(found.windows.size(), 1u);
    EXPECT_EQ(found.windows[0].hwnd, below);
    EXPECT_TRUE(found.windows[0].showing);
    EXPECT_EQ(found.gone, std::vector<HWND>{destroyed});
}

}  // namespace
}  // namespace wintest
