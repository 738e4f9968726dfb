// The error information of one thread: the last error id and the message texts that go with it.
#pragma once

#include <string>
#include <vector>

#include "platform/win.h"

namespace platform::win {

class ErrorState {
  public:
    void Set(ERRORID id);
    void SetWithTexts(ERRORID id, std::vector<std::string> texts);
    ERRORID TakeLast();
    ERRORID Last() const { return last_; }
    // A block laid out as ERRINFO with its table of message offsets, allocated with malloc; null when
    // there is no error.
    PERRINFO BuildInfo() const;

    static std::string TextFor(ERRORID id);
    static std::string DosErrorText(APIRET rc);

  private:
    ERRORID last_ = 0;
    std::vector<std::string> texts_;
};

}  // namespace platform::win
