// A desktop in one test program: the test's thread is the desktop's (it runs the agent window), the Window
// List runs, a number of programs have standard frames, and one Dravlen object opens the real bar on its
// own thread with DRAVHOOK's hooks. Everything runs on the virtual clock; waits repeat
// "run until every queue is idle" until what they wait for holds, within a real-time budget.
#pragma once

#include <chrono>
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

    // Runs every queue until `settled()` holds or the view has closed; false when neither happened within
    // kSettleBudget of real time (a loaded machine can be slow to start the bar thread, which the idle
    // check does not see before it has a queue).
    template <typename Condition>
    bool Settle(Condition settled) {
        const auto deadline = std::chrono::steady_clock::now() + kSettleBudget;
        while (std::chrono::steady_clock::now() < deadline) {
            if (RunUntilIdle() && (settled() || !ViewOpen())) return true;
        }
        return false;
    }
    bool Settle() {
        return Settle([] { return true; });
    }

    const std::vector<HWND>& Programs() const { return programs_; }
    HAB Hab() const { return hab_; }

  private:
    static constexpr std::chrono::seconds kSettleBudget{20};
    static bool RunUntilIdle();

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
