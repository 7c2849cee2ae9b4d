// Inside the library: the paths a test has closed to the file layer
// (win/testing.h, DenyAccess).
#pragma once

#include <string>

namespace win {

// `native` is the closed path or lies inside it.
bool AccessDenied(const std::string& native);

}  // namespace win
