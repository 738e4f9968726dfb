// The Dravlen object on the object desktop: registered from the module of the chosen build, opened as a
// double click on its icon opens it (its default view is the bar), and closed at shut-down so that the bar
// ends in order and writes its settings. Every call runs on the desktop's thread.
#pragma once

#include <string>

#include "HostOptions.h"
#include "platform/wps.h"

namespace host {

class DravlenObject {
  public:
    explicit DravlenObject(Build build) : build_(build) {}

    // The module that holds the class of this build.
    const char* ModuleName() const;

    // Registers the class and puts the object on the desktop; false with the reason when it cannot.
    bool Create(std::string& whyNot);
    // Opens the default view as a double click on the icon in `hwndDesktop` does; false with the reason.
    bool Open(HWND hwndDesktop, std::string& whyNot);
    // Whether the object's view (the bar) is open.
    bool ViewOpen() const;
    // Closes the open view, if any: the bar ends before this returns.
    void Close();

  private:
    Build build_;
    WPObject* object_ = nullptr;
};

}  // namespace host
