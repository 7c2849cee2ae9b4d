// Internal to the library.
#pragma once

#include <string>

#include "win/types.h"

namespace bormel::detail {

// The frame's dialog template in the library's own resources.
constexpr UINT kFrameTemplate = 30000;

void AddReportedError(const std::string& text);

}  // namespace bormel::detail
