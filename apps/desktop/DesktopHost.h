// The desktop host: starts the platform (profile, screen, Window List), the sample programs and the Dravlen
// object, opens the object as a double click would, shows the screen (an X window, or the guided tour
// without a display) and shuts everything down in order. In native mode the X display's real desktop is
// the screen: no sample programs, the real programs of its window manager instead.
#pragma once

#include <atomic>
#include <memory>

#include "BarSocket.h"
#include "HostOptions.h"
#include "ManagerSelection.h"
#include "ObjectDesktopThread.h"
#include "SampleThreads.h"
#include "ScriptRunner.h"
#include "platform/native.h"
#include "platform/wayland.h"

namespace host {

// Exit codes of the program.
inline constexpr int kExitSuccess = 0;
inline constexpr int kExitCannotStart = 1;
inline constexpr int kExitUsage = 2;
inline constexpr int kExitInterrupted = 130;

class DesktopHost {
  public:
    explicit DesktopHost(HostOptions options);
    ~DesktopHost();
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // The whole run; returns the exit code.
    int Run();

  private:
    bool StartDesktop();
    bool StartNativeDesktop();
    bool StartWaylandDesktop();
    void FollowTheMonitor();
    void StartObjectDesktop();
    void StartRexxScript();
    int PresentWindow();
    int PresentNative();
    int PresentTour();
    void ShutDown();
    // Ends the native run for `why` (the first reason given is the one reported).
    void StopNative(const char* why);

    HostOptions options_;
    bool headless_ = false;
    bool shutDown_ = false;
    std::unique_ptr<ManagerSelection> selection_;  // native mode: one bar per display
    std::unique_ptr<BarSocket> socket_;            // on Wayland: one bar per compositor
    std::unique_ptr<platform::native::NativeDesktop> native_;
    platform::wayland::Desktop* wayland_ = nullptr;  // native_, when it is the Wayland compositor's
    std::atomic<const char*> nativeStop_{nullptr};
    bool windowListStarted_ = false;
    SampleThreads samples_;
    ScriptRunner scripts_;
    ObjectDesktopThread objectDesktop_;
};

// Parses the command line and runs the host: what main does.
int RunHost(int argc, char** argv);

}  // namespace host
