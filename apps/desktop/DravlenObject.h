// The Dravlen object on the object desktop: the host creates it and opens it as a double click on its icon
// would (its default view, the bar), and closes that view at shut-down so that the bar ends in order and
// writes its settings.
//
// This is the one place where the host meets the object desktop.
#pragma once

#include <string>

#include "HostOptions.h"

namespace host {

class DravlenObject {
  public:
    explicit DravlenObject(Build build) : build_(build) {}

    // The name of the module that holds the class of this build.
    const char* ModuleName() const;

    // Opens the object's default view; false with the reason when the bar cannot be opened.
    bool Open(std::string& whyNot);
    // Closes the open view, if any, and waits until the bar has ended.
    void Close();
    bool IsOpen() const { return open_; }

  private:
    Build build_;
    bool open_ = false;
};

}  // namespace host
