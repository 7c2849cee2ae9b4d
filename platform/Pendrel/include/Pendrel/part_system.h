// The host's survey-part systems: each has a number and a part database
// (the host's part framework, Falvor), reached through an opaque handle.
#pragma once

#include "mfc/string.h"
#include "win/export.h"
#include "win/types.h"

// A part database of the host's part framework, an opaque handle.
struct HFALVOR__ {
  int unused;
};
using HFALVOR = HFALVOR__*;

// What the host keeps of one part system.
struct KorvaSysData {
  int m_nSysNo = 0;
  CString m_strName;
  HFALVOR m_hFalvor = nullptr;  // its part database; NULL without one
};
