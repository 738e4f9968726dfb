#include "DesktopHost.h"

#include <errno.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "GuidedTour.h"
#include "MonitorChoice.h"
#include "NativeHotKeys.h"
#include "ProfileStartup.h"
#include "ProgramFolders.h"
#include "RunningBar.h"
#include "StopOnSignals.h"
#include "UnwrittenSettingsReport.h"
#include "WaylandKeysPage.h"
#include "platform/present.h"
#include "platform/shell_host.h"
#include "platform/sim.h"
#include "platform/sim_msgbox.h"
#include "platform/win.h"
#include "platform/win_system.h"
#include "platform/wps_desktop.h"

namespace host {
namespace {

constexpr char kDefaultTourFolder[] = "dravlen-tour";
constexpr ULONG kScriptClockStepMs = 10;
// How long a stop waits for a halted REXX script to end.
constexpr std::chrono::seconds kScriptStopLimit{5};

void Say(const std::string& text) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, text.c_str());
}

// A second stop signal: the user will not wait for the orderly end.
void StopAtOnce() {
    Say("asked again to stop: ending at once; settings not yet written are lost");
    std::_Exit(kExitInterrupted);
}

const char* EndText(platform::present::X11Presenter::End end) {
    switch (end) {
        case platform::present::X11Presenter::End::WindowClosed:
            return "the window was closed";
        case platform::present::X11Presenter::End::DisplayLost:
            return "the X display went away";
        case platform::present::X11Presenter::End::Stopped:
            return "asked to stop";
    }
    return "";
}

}  // namespace

DesktopHost::DesktopHost(HostOptions options)
    : options_(std::move(options)),
      scripts_(UseModuleFolder()),
      objectDesktop_(options_.build, scripts_,
                     options_.rexxScript.empty() ? InstallScriptPath() : options_.rexxScript) {}

DesktopHost::~DesktopHost() {
    ShutDown();
}

int DesktopHost::Run() {
    BlockStopSignals();
    if (!StartDesktop()) return kExitCannotStart;
    if (native_) {
        // On a real X desktop the bar and a script look for real programs: they start on the X thread once
        // it has listed them, and it lists no others meanwhile, so the bar's ignore list sees them all.
        native_->WhenReady([this] {
            StartObjectDesktop();
            StartRexxScript();
        });
        return PresentNative();
    }
    StartObjectDesktop();
    if (headless_) {
        // The tour and its script take seconds and keep nothing worth an orderly end: a stop signal ends
        // them at once.
        StopOnSignals signals([] { std::_Exit(kExitInterrupted); }, [] {});
        StartRexxScript();
        return PresentTour();
    }
    StartRexxScript();
    return PresentWindow();
}

bool DesktopHost::StartDesktop() {
    if (!OpenProfile(options_.profilePath)) return false;
    headless_ = options_.presenter == Presenter::Headless ||
                (options_.presenter == Presenter::Automatic && !platform::present::DisplayAvailable());
    if (options_.presenter == Presenter::NativeWayland) return StartWaylandDesktop();
    if (!headless_ && !platform::present::DisplayAvailable()) {
        Say("cannot open the X display; use --headless for the guided tour");
        return false;
    }
    if (options_.presenter == Presenter::Native) return StartNativeDesktop();
    WinSetSysValue(HWND_DESKTOP, SV_CXSCREEN, options_.screenWidth);
    WinSetSysValue(HWND_DESKTOP, SV_CYSCREEN, options_.screenHeight);
    // The tour runs on the virtual clock: the same pictures every time, and no waiting for real time.
    if (headless_) platform::sim::UseVirtualClock(true);
    platform::sim::SetScreenShown(!headless_);
    windowListStarted_ = platform::shell::StartWindowList();
    if (!windowListStarted_) Say("the Window List did not start");
    for (const std::string& name : samples_.Start(options_.release20))
        Say("the sample " + name + " did not start");
    return true;
}

// The screen is the X screen (NativeDesktop sets its size) and the programs are the real ones.
bool DesktopHost::StartNativeDesktop() {
    std::string whyNot;
    selection_ = ManagerSelection::Acquire(options_.replace, whyNot);
    if (!selection_) {
        Say(whyNot);
        return false;
    }
    native_ = platform::native::NativeDesktop::Open(nullptr, ChosenMonitor(options_.monitor),
                                                    ChosenTasks(options_.tasks) == kMonitorTasks);
    if (!native_) {
        Say("cannot open the X display for --native (is DISPLAY set?)");
        return false;
    }
    FollowTheMonitor();
    GrabConfiguredHotKeys(*native_);
    objectDesktop_.WhenEndedByItself([this] { StopNative("the bar was shut down"); });
    windowListStarted_ = platform::shell::StartWindowList();
    if (!windowListStarted_) Say("the Window List did not start");
    return true;
}

// When the monitor's rectangle changes (it changed its mode, went away or came back) the bar is closed and
// opened again: it lays itself out on the new screen, its settings kept.
void DesktopHost::FollowTheMonitor() {
    Say("the bar's monitor: " + native_->MonitorName());
    native_->WhenScreenMoves([this] {
        Say("the bar's monitor is now " + native_->MonitorName() + ": the bar lays itself out again");
        objectDesktop_.ReopenView();
    });
}

// The screen is the compositor's output and the programs are its toplevels; one bar per compositor, found
// by its socket.
bool DesktopHost::StartWaylandDesktop() {
    std::string whyNot;
    socket_ = BarSocket::Acquire(whyNot);
    if (!socket_) {
        Say(whyNot);
        return false;
    }
    platform::wayland::DesktopChoice choice;
    choice.monitor = ChosenMonitor(options_.monitor);
    choice.onlyTasksOnTheBarsOutput = ChosenTasks(options_.tasks) == kMonitorTasks;
    std::unique_ptr<platform::wayland::Desktop> desktop = platform::wayland::OpenDesktop(whyNot, choice);
    if (!desktop) {
        Say(whyNot);
        return false;
    }
    wayland_ = desktop.get();
    native_ = std::move(desktop);
    FollowTheMonitor();
    GrabConfiguredHotKeys(*native_);
    ExplainCompositorKeys();
    objectDesktop_.WhenEndedByItself([this] { StopNative("the bar was shut down"); });
    windowListStarted_ = platform::shell::StartWindowList();
    if (!windowListStarted_) Say("the Window List did not start");
    return true;
}

// On a real X desktop the root window is the desktop: the object desktop's window stays hidden, so that
// the window under the pointer is the real program's there.
void DesktopHost::StartObjectDesktop() {
    using platform::wps::DesktopWindowView;
    std::string whyNot;
    if (objectDesktop_.Start(native_ ? DesktopWindowView::Hidden : DesktopWindowView::Shown, whyNot))
        Say(std::string("opened the Dravlen object (") + objectDesktop_.ModuleName() + ")");
    else
        Say("the bar is not running: " + whyNot);
}

void DesktopHost::StartRexxScript() {
    if (options_.rexxScript.empty()) return;
    scripts_.Start(options_.rexxScript);
    if (!headless_) return;
    // The tour shows the desktop as the script left it. The clock is virtual: it moves on while the script
    // runs, so that the script's timed waits (dravlenClose20 gives release 2.0 five seconds) end.
    while (scripts_.Running()) {
        platform::sim::AdvanceClock(kScriptClockStepMs);
        platform::sim::RunUntilIdle();
    }
    scripts_.Join();
}

int DesktopHost::PresentWindow() {
    std::unique_ptr<platform::present::X11Presenter> presenter = platform::present::X11Presenter::Open();
    if (!presenter) {
        Say("cannot show the screen on this X display (it needs 24-bit colour)");
        return kExitCannotStart;
    }
    Say("showing the desktop in an X window; close it (or press Ctrl+C here) to end");
    // The signals are watched until the end: a second one during the shut-down ends the process at once.
    StopOnSignals signals([&presenter] { presenter->Stop(); }, StopAtOnce);
    const platform::present::X11Presenter::End end = presenter->Run();
    Say(std::string("shutting down: ") + EndText(end));
    ShutDown();
    return kExitSuccess;
}

int DesktopHost::PresentNative() {
    const bool wayland = options_.presenter == Presenter::NativeWayland;
    Say(wayland ? "the task bar of this Wayland desktop; press Ctrl+C here to end"
                : "the task bar of this X display; press Ctrl+C here to end");
    {
        StopOnSignals signals([this] { StopNative("asked to stop"); }, StopAtOnce);
        const auto command = [this](BarCommand command) {
            if (command == BarCommand::Quit) StopNative("asked to stop");
            if (command == BarCommand::OpenSettings) OpenRunningBarSettings();
            if (wayland_ && (command == BarCommand::CycleForward || command == BarCommand::CycleBackward))
                wayland_->PressHotKey(command == BarCommand::CycleForward);
        };
        if (selection_) selection_->Listen(command, [this] { StopNative("another bar took over"); });
        if (socket_) socket_->Listen(command);
        const platform::native::NativeDesktop::End end = native_->Run();
        if (selection_) selection_->StopListening();
        if (socket_) socket_->StopListening();
        const char* why = nativeStop_.load();
        const char* lost = wayland ? "the Wayland compositor went away" : "the X display went away";
        Say(std::string("shutting down: ") + (end == platform::native::NativeDesktop::End::DisplayLost
                                                  ? lost
                                                  : (why ? why : "asked to stop")));
        ShutDown();
    }
    native_.reset();
    // Last: a bar taking over waits for the selection's window to go, so it finds the grabs released.
    selection_.reset();
    socket_.reset();  // a --quit waiting on it hears that the bar has ended
    return kExitSuccess;
}

void DesktopHost::StopNative(const char* why) {
    const char* none = nullptr;
    nativeStop_.compare_exchange_strong(none, why);
    native_->Stop();
}

int DesktopHost::PresentTour() {
    const std::string folder = options_.tourFolder.empty() ? kDefaultTourFolder : options_.tourFolder;
    Say("no X display: taking the guided tour");
    platform::present::TourRecorder recorder(folder);
    if (!recorder.Ready()) {
        Say("cannot write the tour into " + folder);
        return kExitCannotStart;
    }
    GuidedTour(recorder).Run();
    ShutDown();
    Say("the tour wrote " + std::to_string(recorder.FramesWritten()) + " pictures and transcript.txt to " +
        recorder.Folder().string());
    return kExitSuccess;
}

// Once the screen is no longer shown nobody can answer a message box: from here on boxes are recorded,
// written to standard error and answered at once. A script that will not halt is left behind: the process
// then ends here, without waiting for it.
void DesktopHost::ShutDown() {
    if (shutDown_) return;
    shutDown_ = true;
    platform::sim::SetScreenShown(false);
    const bool scriptEnded = scripts_.Stop(kScriptStopLimit);
    if (!scriptEnded) Say("the REXX script did not halt; ending without it");
    objectDesktop_.Stop();
    samples_.Stop();
    if (windowListStarted_) platform::shell::StopWindowList();
    windowListStarted_ = false;
    ReportUnwrittenSettings();
    if (!scriptEnded) {
        std::fflush(nullptr);
        std::_Exit(kExitSuccess);
    }
}

int RunHost(int argc, char** argv) {
    const ParsedOptions parsed = ParseHostOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "dravlen-desktop: " << parsed.error << '\n' << UsageHint();
        return kExitUsage;
    }
    if (parsed.options->help) {
        std::cout << UsageText();
        return kExitSuccess;
    }
    if (parsed.options->version) {
        std::cout << VersionText();
        return kExitSuccess;
    }
    return DesktopHost(*parsed.options).Run();
}

}  // namespace host
