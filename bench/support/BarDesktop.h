// The bar thread's side of a desktop for the benchmarks: the virtual clock, a user profile of its own that
// is removed afterwards, the thread's anchor block and queue, DRAVLEN's resources, `programs` visible frames
// with switch entries above the bottom edge, and a BarWindow at the bottom edge with DRAVHOOK installed.
#pragma once

#include <string>
#include <vector>

#include "bar/BarWindow.h"
#include "platform/types.h"

class BarDesktop {
  public:
    explicit BarDesktop(int programs = 0);
    ~BarDesktop();
    BarDesktop(const BarDesktop&) = delete;
    BarDesktop& operator=(const BarDesktop&) = delete;

    BarWindow& Bar() { return *bar_; }
    HMODULE Resources() const { return hmod_; }

  private:
    void AddProgram(int i);

    std::string profile_;
    HAB hab_ = NULLHANDLE;
    HMQ hmq_ = NULLHANDLE;
    HMODULE hmod_ = NULLHANDLE;
    HWND agent_ = NULLHANDLE;
    BarWindow* bar_ = nullptr;
    std::vector<HWND> frames_;
    std::vector<HSWITCH> handles_;
};
