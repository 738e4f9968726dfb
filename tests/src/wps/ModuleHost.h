// The desktop's side of DRAVLEN as a host has it: the class registered from the module DRAVLEN, one
// object of it, and the real bar on its thread. For the module's tests and benchmark.
#pragma once

#include <string>

#include "platform/wps.h"

class ModuleHost {
  public:
    // Anchor block, queue, a fresh profile at `profilePath`, the class registered, one object.
    explicit ModuleHost(const std::string& profilePath);
    ~ModuleHost();

    // Opens the object as a double click does and returns once the bar window exists and its thread
    // waits for messages; the view's frame, or 0.
    HWND OpenAndWaitForBar();
    // The bar window of the open view, or 0.
    HWND BarWindow() const;
    // Dispatches the calling thread's messages until the frame is gone.
    void DispatchUntilDestroyed(HWND frame);

    HAB hab = NULLHANDLE;
    HMQ hmq = NULLHANDLE;
    WPObject* object = nullptr;
    bool registered = false;

  private:
    std::string profilePath_;
};
