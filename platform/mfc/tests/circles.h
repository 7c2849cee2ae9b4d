// A class derived from a class of another shared library (tests only).
#pragma once

#include "shapes.h"

class SUITE_EXPORT CCircle : public CShape {
  DECLARE_DYNAMIC(CCircle)
 public:
  CCircle();
  ~CCircle() override;
};

// A new CCircle, owned by the caller.
SUITE_EXPORT CObject* MakeCircle();
