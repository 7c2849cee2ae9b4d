// The host's part type 2383, the result book of the points of a survey
// work: its one record type (type 0, fixed: SVY02383_FIX), the part data
// class and the database class.
#pragma once

#include <cstddef>

#include "Falvor/falvor.h"
#include "Gimrel/partdata.h"
#include "win/export.h"
#include "win/types.h"

inline constexpr int ELTRIN_PARTTYPE = 2383;

// The fixed record of a part: 8 bytes, little-endian.
struct SVY02383_FIX {
  LONG workNo;     // 0: the survey work (-1: none)
  char kind;       // 4: 0 parcel boundary points, 1 detail control points
  BYTE reserved[3];
};
static_assert(sizeof(SVY02383_FIX) == 8 && offsetof(SVY02383_FIX, kind) == 4);

// The definition of part type 2383.
PLATFORM_API FalvorDef EltrinPartDef();

class PLATFORM_API EltrinData : public PartData {
 public:
  // A part of type 2383.
  EltrinData();
  // A copy of `data` (of any type: the fixed record then cannot be read).
  explicit EltrinData(const PartData& data);
  ~EltrinData() override;

  // The fixed record: 1, or 0 (`fix` unchanged) when it cannot be read or
  // written.
  int GetF(SVY02383_FIX& fix) const;
  int PutF(const SVY02383_FIX& fix);
};

// The part database of type 2383 on a part system's handle. Open when the
// handle and the host allow (CFalvor::IsOpen).
class PLATFORM_API CEltrinDB : public CFalvor {
 public:
  explicit CEltrinDB(void* handle);
  ~CEltrinDB() override;
  // A new EltrinData, for the caller to free; NULL when memory fails.
  PartData* NewPartData() const override;
};
