// A class of one shared library, derived from in another (tests only).
#pragma once

#include "mfc/object.h"

class SUITE_EXPORT CShape : public CObject {
  DECLARE_DYNAMIC(CShape)
 public:
  CShape();
  ~CShape() override;
};
