// The host's drawing-name dialog of the road drawings: the user edits a
// list of records, each a value and a name.
#pragma once

#include "mfc/collections.h"
#include "mfc/string.h"
#include "mfc/wnd.h"
#include "win/export.h"
#include "win/types.h"

struct PramelData {
  DWORD value = 0;
  CString text;
};

using ROADZUDAT = CArray<PramelData, PramelData&>;

// Shows the dialog modal over `parent` on the records of `data`, which the
// user may change. Nonzero when the user confirmed. The four further
// arguments are the host's (passed NULL). Without a scripted user
// (pramel::ScriptDialog) the user closes it: 0, the records unchanged.
PLATFORM_API int RoadZumen_CreateDlg(CWnd* parent, ROADZUDAT* data, void* arg1, void* arg2, void* arg3,
                                     void* arg4);
