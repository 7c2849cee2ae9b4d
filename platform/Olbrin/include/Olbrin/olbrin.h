// The host's road-part interface. A part database definition gives the road
// programs one for its part type (its OLBRIN_CreateItf): the road part the
// part is linked to, and the columns and texts it adds to the road
// programs' part list. The road program frees it (virtual destructor).
#pragma once

#include <cstddef>

#include "Gimrel/partdata.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

// A column of the road programs' part list: 264 bytes, little-endian.
struct OLBRIN_COLUMN {
  char title[256];  // NUL-terminated
  LONG format;      // the host's text format of the column
  LONG width;       // in pixels
};
static_assert(sizeof(OLBRIN_COLUMN) == 264 && offsetof(OLBRIN_COLUMN, format) == 256 &&
              offsetof(OLBRIN_COLUMN, width) == 260);

class PLATFORM_API COlbrin {
 public:
  COlbrin();
  virtual ~COlbrin();
  COlbrin(const COlbrin&) = delete;
  COlbrin& operator=(const COlbrin&) = delete;

  // The record number of the road part `part` is linked to; 0xFFFFFFFF when
  // it cannot be told.
  virtual ULONG GetLinkingRoadPartNo(const PartData& part) = 0;
  // The number of list columns, one column's record (1, or 0 for no such
  // column, `column` then untouched) and the text of a part in a column (1,
  // or 0).
  virtual int GetRMTListColumnCount() = 0;
  virtual int GetRMTListColumn(int index, OLBRIN_COLUMN& column) = 0;
  virtual int GetRMTListItemText(const PartData& part, int index, CString& text) = 0;
};
