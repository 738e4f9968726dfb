// A task bar run as a process of its own on the benchmark's display: the floor client, Dravlen or tint2.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ChildProcess.h"

class BarProcess {
  public:
    virtual ~BarProcess() = default;

    virtual const char* Name() const = 0;
    // Starts the bar on `displayName` with its files in `folder`; false (with `why`) when it cannot run.
    virtual bool Start(const std::string& displayName, const std::filesystem::path& folder,
                       std::string& why) = 0;
    // The bar's X window when it is now shown at full size along the bottom edge, else None.
    virtual Window ShownBar(Display* display) const = 0;
    // Ends the bar as a user's Ctrl+C would and waits for it.
    void Stop();
    pid_t Id() const { return process_ ? process_->Id() : 0; }

  protected:
    std::unique_ptr<ChildProcess> process_;
};

// The shown override-redirect window along the bottom edge that is higher than an indicator line, else None:
// how Dravlen's bar and the floor client's are recognised.
Window ShownOverrideRedirectBar(Display* display);

std::unique_ptr<BarProcess> MakeFloorBar();
std::unique_ptr<BarProcess> MakeDravlenBar();
std::unique_ptr<BarProcess> MakeTint2Bar();
