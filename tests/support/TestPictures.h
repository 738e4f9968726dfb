// Where tests write the pictures they draw: <build folder>/test-output/<test program>/<name>, one folder per
// test program, made on first use.
#pragma once

#include <string>

namespace testsupport {

std::string PicturePath(const std::string& name);
// "<suite>_<test>.png" for the running test.
std::string CurrentTestPicturePath();

}  // namespace testsupport
