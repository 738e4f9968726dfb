// A desktop in one test program: the test's thread is the desktop's (it runs the agent window), the Window
// List runs, a number of programs have standard frames, and one Dravlen object opens the real bar on its
// own thread with DRAVHOOK's hooks. Everything runs on the virtual clock; waits are bounded rounds of
// "run until every queue is idle".
#pragma once

#include <string>
#include <vector>

#include "platform/types.h"
#include "platform/wps.h"

class DesktopWithBar {
  public:
    // With a profile path, the profile there is used and kept; without, a fresh one is made and removed.
    explicit DesktopWithBar(ULONG programs, const std::string& profilePath = "");
    ~DesktopWithBar();
    DesktopWithBar(const DesktopWithBar&) = delete;
    DesktopWithBar& operator=(const DesktopWithBar&) = delete;

    // Opens the object's view; true once the bar thread runs its message loop. False when the view did not
    // open or closed again before the bar was built.
    bool Open();
    // Closes the view as the desktop does and dispatches until its frame is gone.
    void Close();
    // The view is open: its frame exists.
    bool ViewOpen() const;
    bool ShownOpen() const;
    // The bar window while the bar thread runs, else 0.
    HWND Bar() const;

    // Runs every queue until `settled()` holds or the view has closed; false when neither happened.
    template <typename Condition>
    bool Settle(Condition settled) {
        for (int round = 0; round < kRounds; ++round) {
            if (RunUntilIdle() && (settled() || !ViewOpen())) return true;
            AdvanceClock();
        }
        return false;
    }
    bool Settle() {
        return Settle([] { return true; });
    }

    const std::vector<HWND>& Programs() const { return programs_; }
    HAB Hab() const { return hab_; }

  private:
    static constexpr int kRounds = 200;
    static bool RunUntilIdle();
    // Moves the virtual clock on by one tick, for what waits on it.
    static void AdvanceClock();

    std::string profilePath_;
    bool ownProfile_ = true;
    HAB hab_ = NULLHANDLE;
    HMQ hmq_ = NULLHANDLE;
    WPObject* object_ = nullptr;
    HWND frame_ = NULLHANDLE;
    std::vector<HWND> programs_;
};

// The boxes shown since the last ClearMessageBoxes, as "caption|text" lines.
std::vector<std::string> ShownBoxes();
