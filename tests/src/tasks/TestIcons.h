// Program files with icons beside them, in a folder of the test's own.
#pragma once

#include <string>

namespace taskstest {

class IconFolder {
  public:
    IconFolder();
    ~IconFolder();
    // The path of a program file "<name>" whose icon "<name>.png" exists.
    std::string ProgramWithIcon(const std::string& name) const;

  private:
    std::string folder_;
};

}  // namespace taskstest
