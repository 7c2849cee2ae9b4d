// Internal: what the frame records of an element it draws.
#pragma once

#include "Pendrel/testing.h"
#include "Umbrel/umbrel.h"

namespace pendrel::detail {

void AddMessage(const char* text);
// The element's number, kind and points (page coordinates) into `record`.
void DescribeElement(UMBRELELM* elm, UMBRELDIVISION* division, DrawRecord& record);

}  // namespace pendrel::detail
