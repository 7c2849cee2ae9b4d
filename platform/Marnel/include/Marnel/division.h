// The host's default drawing division of the survey programs: the division
// a road drawing database gives its drawings (name, scale, matrix).
#pragma once

#include "Wendor/core.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

struct PLATFORM_API SvyDefDivision {
  // No name, scale 1:1000, the identity matrix, not in force.
  SvyDefDivision();

  CString name;
  double scale;
  MTRX mtrx;   // division to page coordinates
  BYTE flag;   // 0x20: the matrix is in force
};
