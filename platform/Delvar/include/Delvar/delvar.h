// The host's GPS-part interface. A part database definition gives the GPS
// programs one for its part type (its DELVAR_CreateItf): the GPS work the
// part is linked to, and the columns and texts it adds to the GPS programs'
// part list (OLBRIN_COLUMN records). The GPS program frees it (virtual
// destructor).
#pragma once

#include "Gimrel/partdata.h"
#include "Olbrin/olbrin.h"
#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

class PLATFORM_API CDelvar {
 public:
  CDelvar();
  virtual ~CDelvar();
  CDelvar(const CDelvar&) = delete;
  CDelvar& operator=(const CDelvar&) = delete;

  // The number of the GPS work `part` is linked to; -1 when it cannot be
  // told.
  virtual int GetLinkingGpsWorkNo(const PartData& part) = 0;
  // As COlbrin's (Olbrin/olbrin.h).
  virtual int GetRMTListColumnCount() = 0;
  virtual int GetRMTListColumn(int index, OLBRIN_COLUMN& column) = 0;
  virtual int GetRMTListItemText(const PartData& part, int index, CString& text) = 0;
};
