// Inside the library: the paths a test has closed to the file layer
// (win/testing.h, DenyAccess).
#pragma once

#include <string_view>

namespace win {

// `native` is the closed path or lies inside it. Never throws.
bool AccessDenied(std::string_view native);

}  // namespace win
